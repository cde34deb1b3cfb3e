/*
 * Tests the step-LFO page of unit 2 and the helpers it uses: the bounded random draw, randomise
 * and clear per target, action requests that arrive through the processor's step-LFO record, and
 * the step LED that follows the running engine. The page tests share a fixture whose `prepare`
 * gives every step known values, and `changes` predicts which steps an edit may touch. The LED
 * test plays a processor block by block. After each block it relays the display values and drains
 * the message queue, then compares the sequence of steps the engine published with the sequence
 * the LED showed.
 */
#include <gtest/gtest.h>
#include "tests/PlayingProcessor.h"
#include "tests/StepLfoPageRig.h"
#include "gui/mod/BoundedRandom.h"
#include "gui/mod/KwModUnitPanel.h"

namespace
{
struct StepLfoPage : public ::testing::Test
{
    StepLfoTest::Rig rig;
    KwMod_StepLfoPanel& page = rig.page;

    // Steps 1 to 8 active, steps 3 and 6 locked, every step with distinct settings.
    void prepare()
    {
        rig.set ("_slfo_start", 0, 0.0f);
        rig.set ("_slfo_size", 0, 7.0f);
        for (int step = 1; step <= 16; ++step)
        {
            rig.set ("_slfo_vl", step, 0.4f);
            rig.set ("_slfo_w", step, 5.0f);
            rig.set ("_slfo_on", step, 0.0f);
            rig.set ("_slfo_m1_r", step, 7.0f);
            rig.set ("_slfo_m2_r", step, 0.9f);
            rig.set ("_slfo_lk", step, step == 3 || step == 6 ? 1.0f : 0.0f);
        }
    }

    // Start 0 and size 7 make steps 1 to 8 active, since size counts the steps after the first.
    // Steps 3 and 6 are locked, so for example step 5 may change while steps 3 and 9 must not.
    static bool changes (int step) { return step <= 8 && step != 3 && step != 6; }
};

// Lets the queued value notifications and updates run.
void drainMessages()
{
    // Stops as soon as the queue is empty, because it is told to return when nothing is pending.
    // The cap of 200 keeps a message that keeps re-posting itself from hanging the test.
    for (int i = 0; i < 200 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}
} // namespace

TEST (BoundedRandom, DrawsUniformlyOrAroundTheCentre)
{
    struct Case
    {
        float centre, spread, low, high, expected;
    };
    // Each case draws from a fresh generator seeded with 1, so the expected values can be
    // reproduced exactly. The last case shows that with spread 0 a centre above the range is
    // limited to high.
    const Case cases[] = {
        { 0.9f, 1.0f, 0.0f, 1.0f, 0.0000895811f },   // first draw 384748, the centre unused
        { 0.5f, 0.5f, 0.0f, 1.0f, 0.1340234f },      // bit 30 clear: below the centre
        { 0.1f, 0.5f, 0.0f, 1.0f, 0.0f },            // clipped at the low end
        { 0.7f, 0.0f, 0.0f, 1.0f, 0.7f },            // spread 0: the centre
        { 1.7f, 0.0f, 0.0f, 1.0f, 1.0f },
    };

    for (const auto& c : cases)
    {
        juce::Random random (1);
        EXPECT_NEAR (boundedRandom (random, c.centre, c.spread, c.low, c.high), c.expected, 1.0e-6f) << c.centre << " " << c.spread;
    }

    // Spread 1 takes one draw, any other spread two.
    juce::Random one (1), two (1), reference (1);
    // The three generators start alike, so comparing the next number after one or two skips on the
    // reference shows how many numbers each call consumed.
    boundedRandom (one, 0.5f, 1.0f, 0.0f, 1.0f);
    boundedRandom (two, 0.5f, 0.3f, 0.0f, 1.0f);
    reference.nextInt();
    EXPECT_EQ (one.nextInt(), reference.nextInt());
    reference.nextInt();
    two.nextInt();
    EXPECT_EQ (two.nextInt(), reference.nextInt());
}

TEST_F (StepLfoPage, RandomiseWithAFixedSeedKeepsLockedAndInactiveSteps)
{
    prepare();
    const std::pair<const char*, float> prepared[] = {
        { "_slfo_vl", 0.4f }, { "_slfo_w", 5.0f }, { "_slfo_on", 0.0f }, { "_slfo_m1_r", 7.0f }, { "_slfo_m2_r", 0.9f },
    };

    // Targets 0 to 3 are amplitude, wave, on/off and the two rate rows. For target 2 the reference
    // is not advanced and no drawn value is checked.
    for (int target = 0; target < 4; ++target)
    {
        // Page and reference start from the same seed, so the reference reproduces the page's
        // draws in step order.
        page.stepRandom.setSeed (42);
        juce::Random reference (42);
        page.randomizeOrClear (target, true, 1.0f);

        for (int step = 1; step <= 8; ++step)
        {
            // Locked steps draw their value too, so the others get the same values.
            const float v = target == 2 ? 0.0f : boundedRandom (reference, 0.4f, 1.0f, 0.0f, 1.0f);
            if (! changes (step))
                continue;

            if (target == 0)
            {
                EXPECT_FLOAT_EQ (rig.value ("_slfo_vl", step), v) << step;
            }
            if (target == 1)
            {
                // The wave index is floor(v * 12.99), which spreads 0..1 over indices 0..12; v =
                // 0.5 gives 6.
                EXPECT_EQ (rig.value ("_slfo_w", step), std::floor (v * 12.99f)) << step;
            }
            if (target == 3)
            {
                EXPECT_NEAR (rig.value ("_slfo_m2_r", step), v, 1.0e-6f) << step;
                // The rate index is v * 25 + 1, limited to 1..26, then minus 1. For example v =
                // 0.5 gives 13.5, which truncates to 13 and then becomes 12.
                EXPECT_EQ (rig.value ("_slfo_m1_r", step), (float) juce::jlimit (1, 26, (int) (v * 25.0f + 1.0f)) - 1.0f) << step;
            }
        }

        // Locked steps and steps outside the active range keep every setting.
        for (int step = 1; step <= 16; ++step)
        {
            if (! changes (step))
            {
                for (const auto& [suffix, kept] : prepared)
                    EXPECT_FLOAT_EQ (rig.value (suffix, step), kept) << target << suffix << step;
            }
        }
    }
}

TEST_F (StepLfoPage, ClearSetsEachTargetsInitialValues)
{
    struct Case
    {
        int target;
        const char* suffix;
        float cleared, before;
    };
    // Clear sets amplitude 0, wave 12, on 1 and the rate rows to index 0 and factor 0.5. Target 3
    // clears both rate rows.
    const Case cases[] = {
        { 0, "_slfo_vl", 0.0f, 0.4f }, { 1, "_slfo_w", 12.0f, 5.0f }, { 2, "_slfo_on", 1.0f, 0.0f },
        { 3, "_slfo_m1_r", 0.0f, 7.0f }, { 3, "_slfo_m2_r", 0.5f, 0.9f },
    };

    for (const auto& c : cases)
    {
        prepare();
        page.randomizeOrClear (c.target, false, 1.0f);

        for (int step = 1; step <= 16; ++step)
            EXPECT_FLOAT_EQ (rig.value (c.suffix, step), changes (step) ? c.cleared : c.before) << c.suffix << " " << step;

        // The controls show the cleared values.
        if (c.target == 1)
        {
            // The amplitude column shows its step's wave index as its text suffix.
            EXPECT_EQ (page.stepPanel.ampSliders[0].getTextValueSuffix(), juce::String ("12"));
        }
        if (c.target == 3)
        {
            EXPECT_EQ (page.stepRatePanel.rateMenus[0]->getText(), juce::String ("Slave"));
        }
    }

    // A range that wraps past step 16 continues at step 1.
    prepare();
    // Start 14 with size 3 makes steps 15, 16, 1 and 2 active, so only those four are cleared.
    rig.set ("_slfo_start", 0, 14.0f);
    rig.set ("_slfo_size", 0, 3.0f);
    page.randomizeOrClear (0, false, 1.0f);
    const auto levels = rig.row ("_slfo_vl");
    for (int step = 1; step <= 16; ++step)
        EXPECT_FLOAT_EQ (levels[(size_t) step - 1], (step >= 15 || step <= 2) ? 0.0f : 0.4f) << step;
}

TEST_F (StepLfoPage, ActionRequestsRandomiseOrClearEveryRowOnce)
{
    // This is unit 2's record; the page reacts to its request and reads its amount when the
    // request changes.
    auto& record = rig.processor.modStepLfoData[1];

    struct Case
    {
        juce::var request, amount;
        bool cleared;          // every active unlocked step at its initial values afterwards
        juce::var requestAfter;
    };
    // Request 1 is clear and 0 is randomise; request 2 is unknown and left in place. The amounts
    // "nan", "inf" and non-numeric text are refused: nothing changes and the request goes back to
    // -1. A numeric string such as "0.25" is accepted.
    const Case cases[] = {
        { 2, 1.0, false, 2 },                           // no such request: nothing, left as it is
        { 1, "nan", false, -1 },                        // refused amount: nothing, ready again
        { 1, "inf", false, -1 },
        { 1, "loud", false, -1 },
        { 1, 5.0, true, -1 },                           // amount limited, clear ignores it
        { 1, "0.25", true, -1 },
    };

    for (const auto& c : cases)
    {
        prepare();
        // The request is reset first, so assigning the case's request is always a change even when
        // it equals the last one.
        record.actionRequest = -1;
        record.actionAmount = c.amount;
        record.actionRequest = c.request;
        // The request is handled from a notification, so it takes effect only once the queue runs.
        drainMessages();

        for (int step = 1; step <= 16; ++step)
        {
            const bool cleared = c.cleared && changes (step);
            EXPECT_FLOAT_EQ (rig.value ("_slfo_vl", step), cleared ? 0.0f : 0.4f) << c.amount.toString() << " " << step;
            EXPECT_FLOAT_EQ (rig.value ("_slfo_w", step), cleared ? 12.0f : 5.0f) << c.amount.toString() << " " << step;
            EXPECT_FLOAT_EQ (rig.value ("_slfo_on", step), cleared ? 1.0f : 0.0f) << c.amount.toString() << " " << step;
            EXPECT_FLOAT_EQ (rig.value ("_slfo_m2_r", step), cleared ? 0.5f : 0.9f) << c.amount.toString() << " " << step;
        }
        EXPECT_EQ (record.actionRequest.getValue(), c.requestAfter) << c.amount.toString();
    }

    // A randomise request with an amount of 0 puts every active unlocked amplitude on
    // the value the audio side holds for it.
    prepare();
    // With amount 0 the randomised amplitudes stay at the prepared 0.4.
    record.actionAmount = 0.0;
    record.actionRequest = 0;
    drainMessages();
    for (int step = 1; step <= 8; ++step)
        EXPECT_FLOAT_EQ (rig.value ("_slfo_vl", step), 0.4f) << step;
    EXPECT_EQ ((int) record.actionRequest.getValue(), -1);
}

TEST (StepLfoLed, FollowsTheRunningEngineAndComesBackAfterATabSwitch)
{
    PlayingProcessor playing;
    auto& processor = playing.processor;
    auto& state = processor.getValueTreeState();
    const auto set = [&state] (const juce::String& id, float plain)
    {
        auto* p = state.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (plain));
    };
    // Unit 2 is switched on, and start 2 with size 4 makes steps 3 to 7 active while the processor
    // plays.
    set ("mod_unit2_onoff", 1.0f);
    set ("mod_unit2_type", 2.0f);
    set ("mod2_slfo_spd", 3.0f);
    set ("mod2_slfo_start", 2.0f);
    set ("mod2_slfo_size", 4.0f);

    GuiKitTest::TestEditor editor (processor, 1140, 650);
    KwModUnitPanel unitEditor (1, processor.modLfoData[1], processor.modProbLfoData[1], processor.modStepLfoData[1],
                               processor.modMpeData[1], processor.modSahData[1]);
    unitEditor.attachParameters (state);
    unitEditor.setSize (900, 420);
    editor.addAndMakeVisible (unitEditor);
    auto& row = unitEditor.stepLfoPage.stepPanel;
    ASSERT_TRUE (row.isEnabled());

    const auto& published = processor.modStepLfoData[1].displayStep;
    std::vector<int> engineSteps, ledSteps;

    // Each list records a value only when it differs from its last entry, so both hold the
    // sequence of steps without repeats.
    const auto play = [&] (int blocks)
    {
        for (int b = 0; b < blocks; ++b)
        {
            playing.runBlocks (1);
            processor.modDisplayRelay.relay();
            drainMessages();
            if (engineSteps.empty() || engineSteps.back() != published.load())
                engineSteps.push_back (published.load());
            if (ledSteps.empty() || ledSteps.back() != row.getCurrentStep())
                ledSteps.push_back (row.getCurrentStep());
        }
    };

    play (120);
    ASSERT_GE (engineSteps.size(), 8u);
    EXPECT_EQ (ledSteps, engineSteps);
    // The LED sits exactly over the column of the step it shows.
    EXPECT_EQ (row.stepLed.getBounds(), row.stepBounds[row.getCurrentStep()]);

    // The engine moves on; the step arrives after the user switched to another tab.
    const int before = published.load();
    // Blocks run without relaying, so the new step is still waiting when the tab changes.
    while (published.load() == before)
        playing.runBlocks (1);
    const int ledBefore = row.getCurrentStep();
    // Leaving the step-LFO tab disables the row; a relay made now must not move the LED.
    unitEditor.tabs.setCurrentTabIndex (KwModUnitPanel::lfoKind);
    ASSERT_FALSE (row.isEnabled());
    processor.modDisplayRelay.relay();
    drainMessages();
    EXPECT_EQ (row.getCurrentStep(), ledBefore);

    // Back on the step-LFO tab the LED shows the step playing now and follows again.
    unitEditor.tabs.setCurrentTabIndex (KwModUnitPanel::stepLfoKind);
    // On return the LED jumps to the step published now, without waiting for the next relay.
    drainMessages();
    EXPECT_EQ (row.getCurrentStep(), published.load());

    engineSteps.clear();
    ledSteps.clear();
    play (120);
    ASSERT_GE (engineSteps.size(), 8u);
    EXPECT_EQ (ledSteps, engineSteps);

    // Steps the LED does not take: -1 leaves it; values beyond the row are limited.
    for (auto [published2, expected] : { std::pair { -1, row.getCurrentStep() }, std::pair { 20, 15 } })
    {
        processor.modStepLfoData[1].currentStepValue = published2;
        drainMessages();
        EXPECT_EQ (row.getCurrentStep(), expected) << published2;
    }
    editor.removeAllChildren();
}
