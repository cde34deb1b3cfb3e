// The note-echo unit: its value texts, which echoes its repeats enable, the step
// rows' mouse editing (disabled echoes stay as they are), initialisation, a loaded
// tree and power.
#include "EffectsRackFixture.h"
#include "SeqPanelTestSupport.h"

#include "gui/midifx/KwMidiFX_NoteEcho.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;
using SeqPanelTest::mouseAt;

namespace
{
KwMidiFX_NoteEcho& echoOf (RackFixture& f)
{
    return dynamic_cast<KwMidiFX_NoteEcho&> (f.rack->getUnitPanel (KwMidiFX_NoteEcho::typeIndex));
}

juce::String textOf (juce::Slider& s) { return s.getTextFromValue (s.getValue()); }

juce::String stepId (const char* stem, int echo) { return stem + juce::String (echo); }

// The eight values of one step family, echo 1 first.
std::vector<float> stepValues (Processor& p, const char* stem)
{
    std::vector<float> values;
    for (int echo = 1; echo <= 8; ++echo)
        values.push_back (valueOf (p, stepId (stem, echo)));
    return values;
}

std::vector<bool> enabledSteps (const NoteEcho_StepCtrlPanel& steps)
{
    std::vector<bool> enabled;
    for (int i = 0; i < 8; ++i)
    {
        const bool bar = steps.velocityRow.steps[i].isEnabled();
        EXPECT_EQ (steps.onOffRow.steps[i].isEnabled(), bar) << i;
        EXPECT_EQ (steps.shiftRow.steps[i].isEnabled(), bar) << i;
        enabled.push_back (bar);
    }
    return enabled;
}

std::vector<bool> firstEnabled (int n)
{
    std::vector<bool> enabled (8, false);
    std::fill (enabled.begin(), enabled.begin() + n, true);
    return enabled;
}
} // namespace

TEST (EffectsNoteEchoUnit, ValueTextsOfTheKnobsAndTheStepShifts)
{
    RackFixture f;
    auto& unit = echoOf (f);
    auto& shift = unit.stepControl.shiftRow.steps[4];

    struct Case { const char* id; float value; juce::Slider& knob; const char* text; };
    const Case cases[] = { { "fx_necho_delay_ftime", 0.0f, unit.delayFreeKnob, "30ms" },
                           { "fx_necho_delay_ftime", 0.5f, unit.delayFreeKnob, "207.4ms" },
                           { "fx_necho_delay_ftime", 1.0f, unit.delayFreeKnob, "1000ms" },
                           { "fx_necho_delay_stime", 0.0f, unit.delaySyncKnob, "1/16" },
                           { "fx_necho_delay_stime", 15.0f, unit.delaySyncKnob, "16/16" },
                           { "fx_necho_offset", 0.5f, unit.offsetKnob, "+16.6%" },
                           { "fx_necho_offset", -0.5f, unit.offsetKnob, "-16.7%" },
                           { "fx_necho_offset", 0.0f, unit.offsetKnob, "0%" },
                           { "fx_necho_repeat", 0.0f, unit.repeatKnob, "1" },
                           { "fx_necho_repeat", 7.0f, unit.repeatKnob, "8" },
                           { "fx_necho_pitch", 12.0f, unit.pitchKnob, "+12st" },
                           { "fx_necho_pitch", -5.0f, unit.pitchKnob, "-5st" },
                           { "fx_necho_pitch", 0.0f, unit.pitchKnob, "0st" },
                           { "fx_necho_stepshift5", 0.5f, shift, "+16.6%" },
                           { "fx_necho_stepshift5", -1.0f, shift, "-33.3%" } };
    for (const auto& c : cases)
    {
        f.processor.setParameterValue (c.id, c.value);
        EXPECT_EQ (textOf (c.knob), c.text) << c.id << " " << c.value;
    }
}

TEST (EffectsNoteEchoUnit, RepeatsEnableTheirEchoesAndPowerTheRest)
{
    RackFixture f;
    auto& unit = echoOf (f);

    for (int repeat : { 0, 2, 7, 1 })
    {
        f.processor.setParameterValue ("fx_necho_repeat", (float) repeat);
        EXPECT_EQ (enabledSteps (unit.stepControl), firstEnabled (repeat + 1)) << "repeat " << repeat;
    }

    // Sync chooses which delay knob stands in the delay's place; both keep their values.
    f.processor.setParameterValue ("fx_necho_delay_stime", 5.0f);
    f.processor.setParameterValue ("fx_necho_delay_ftime", 0.25f);
    for (bool synced : { false, true })
    {
        f.processor.setParameterValue ("fx_necho_delay_sync", synced ? 1.0f : 0.0f);
        EXPECT_EQ (unit.delaySyncKnob.isVisible(), synced);
        EXPECT_EQ (unit.delayFreeKnob.isVisible(), ! synced);
    }
    EXPECT_EQ (valueOf (f.processor, "fx_necho_delay_stime"), 5.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_necho_delay_ftime"), 0.25f);

    // Off: the main knobs and the step area rest, the free delay and Sync stay usable.
    f.processor.setParameterValue ("fx_necho_onoff", 0.0f);
    for (auto* c : std::initializer_list<juce::Component*> { &unit.delaySyncKnob, &unit.offsetKnob, &unit.repeatKnob, &unit.pitchKnob })
        EXPECT_FALSE (c->isEnabled()) << c->getName();
    EXPECT_EQ (enabledSteps (unit.stepControl), firstEnabled (0));
    EXPECT_TRUE (unit.delayFreeKnob.isEnabled());
    EXPECT_TRUE (unit.syncButton.isEnabled());

    // Initialising switches it on with four echoes, each on at full velocity, unshifted.
    f.processor.setParameterValue ("fx_necho_stepvel3", 0.2f);
    f.processor.setParameterValue ("fx_necho_steponoff6", 0.0f);
    f.processor.setParameterValue ("fx_necho_stepshift8", -1.0f);
    unit.initialiseUnit();
    EXPECT_EQ (valueOf (f.processor, "fx_necho_onoff"), 1.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_necho_repeat"), 3.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_necho_delay_sync"), 1.0f);
    EXPECT_EQ (enabledSteps (unit.stepControl), firstEnabled (4));
    EXPECT_EQ (stepValues (f.processor, "fx_necho_stepvel"), std::vector<float> (8, 1.0f));
    EXPECT_EQ (stepValues (f.processor, "fx_necho_steponoff"), std::vector<float> (8, 1.0f));
    EXPECT_EQ (stepValues (f.processor, "fx_necho_stepshift"), std::vector<float> (8, 0.0f));
}

TEST (EffectsNoteEchoUnit, ATreeLoadsWhatItHoldsAndKeepsTheRest)
{
    RackFixture f;
    auto& unit = echoOf (f);
    f.processor.setParameterValue ("fx_necho_stepvel2", 0.3f);
    f.processor.setParameterValue ("fx_necho_pitch", 4.0f);

    juce::ValueTree tree ("MidiFX_NoteEcho");
    tree.setProperty ("fx_necho_delay_sync", 0, nullptr);
    tree.setProperty ("fx_necho_repeat", "5", nullptr);            // as text or as a number
    tree.setProperty ("fx_necho_steponoff3", 0, nullptr);
    tree.setProperty ("fx_necho_stepshift1", -0.5, nullptr);
    tree.setProperty ("fx_necho_stepvel4", "inf", nullptr);         // refused
    unit.loadUnitState (tree);

    EXPECT_EQ (valueOf (f.processor, "fx_necho_delay_sync"), 0.0f);
    EXPECT_TRUE (unit.delayFreeKnob.isVisible());
    EXPECT_FALSE (unit.delaySyncKnob.isVisible());
    EXPECT_EQ (enabledSteps (unit.stepControl), firstEnabled (6));
    EXPECT_EQ (valueOf (f.processor, "fx_necho_steponoff3"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_necho_stepshift1"), -0.5f);
    EXPECT_EQ (valueOf (f.processor, "fx_necho_stepvel4"), 1.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_necho_stepvel2"), 0.3f);   // not in the tree
    EXPECT_EQ (valueOf (f.processor, "fx_necho_pitch"), 4.0f);

    // The unit's preset holds the steps as the data model stores them.
    const auto preset = unit.createPresetTree ("p");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->getIntAttribute ("fx_necho_steponoff3", -1), 0);
    EXPECT_EQ (preset->getDoubleAttribute ("fx_necho_stepshift1"), -0.5);
}

TEST (EffectsNoteEchoUnit, ClicksAndSweepsChangeOnlyEnabledEchoes)
{
    RackFixture f;
    auto& unit = echoOf (f);
    unit.setBounds (0, 0, 420, 250);
    f.processor.setParameterValue ("fx_necho_repeat", 2.0f);   // echoes 1 to 3

    auto& buttons = unit.stepControl.onOffRow;
    ASSERT_GT (buttons.steps[0].getWidth(), 4);
    const auto buttonAt = [&] (int echo) { return buttons.steps[echo - 1].getBounds().getCentre().toFloat(); };
    const auto press = [&] (int echo) { buttons.mouseDown (mouseAt (buttons, buttonAt (echo))); };
    const auto sweep = [&] (std::initializer_list<int> echoes)
    {
        for (int echo : echoes)
            buttons.mouseDrag (mouseAt (buttons, buttonAt (echo)));
        buttons.mouseUp (mouseAt (buttons, buttonAt (*(echoes.end() - 1))));
    };
    const auto onOff = [&] { return stepValues (f.processor, "fx_necho_steponoff"); };
    const auto withOff = [] (std::initializer_list<int> echoes)
    {
        std::vector<float> values (8, 1.0f);
        for (int echo : echoes)
            values[(size_t) echo - 1] = 0.0f;
        return values;
    };

    // A press on echo 2 paints off across 3 and on into the disabled echoes, which stay on.
    press (2);
    sweep ({ 3, 4, 5, 8 });
    EXPECT_EQ (onOff(), withOff ({ 2, 3 }));

    // A press on a disabled echo toggles nothing and starts no painting.
    press (6);
    sweep ({ 5, 3, 2, 1 });
    EXPECT_EQ (onOff(), withOff ({ 2, 3 }));

    // With the unit off no echo changes.
    f.processor.setParameterValue ("fx_necho_onoff", 0.0f);
    press (1);
    sweep ({ 2, 3 });
    EXPECT_EQ (onOff(), withOff ({ 2, 3 }));
    f.processor.setParameterValue ("fx_necho_onoff", 1.0f);

    // A stroke across the velocity bars sets the enabled bars it passes to the pointer's
    // height; the disabled bars keep theirs.
    auto& bars = unit.stepControl.velocityRow;
    const float bottom = (float) bars.getHeight() - 2.0f, top = 1.0f;
    const auto barX = [&] (int echo) { return bars.steps[echo - 1].getBounds().getCentreX(); };
    bars.mouseDown (mouseAt (bars, { (float) barX (1), bottom }));
    bars.mouseDrag (mouseAt (bars, { (float) barX (2), top }));
    for (int echo = 3; echo <= 8; ++echo)
        bars.mouseDrag (mouseAt (bars, { (float) barX (echo), bottom }));
    bars.mouseUp (mouseAt (bars, { (float) barX (8), bottom }));

    const auto velocities = stepValues (f.processor, "fx_necho_stepvel");
    EXPECT_LT (velocities[0], 0.1f);
    EXPECT_GT (velocities[1], 0.9f);
    EXPECT_LT (velocities[2], 0.1f);
    for (size_t i = 3; i < 8; ++i)
        EXPECT_EQ (velocities[i], 1.0f) << "echo " << i + 1 << " is disabled";
}

TEST (EffectsNoteEchoUnit, StepRowsShareTheStepAreaAndItsColumns)
{
    // A step area 200 x 100: the frame is 99 high, the rows share 196 x 95 inside it.
    NoteEcho_StepCtrlPanel steps;
    steps.setBounds (0, 0, 200, 100);
    EXPECT_EQ (steps.velocityRow.getBounds(), juce::Rectangle<int> (2, 2, 196, 56));
    EXPECT_EQ (steps.onOffRow.getBounds(), juce::Rectangle<int> (2, 62, 196, 11));
    EXPECT_EQ (steps.shiftRow.getBounds(), juce::Rectangle<int> (2, 77, 196, 18));

    // In the unit, every row puts echo i in column i: eight equal columns one pixel apart,
    // centred in the step area.
    RackFixture f;
    auto& unit = echoOf (f);
    unit.setBounds (0, 0, 420, 250);
    const auto& bars = unit.stepControl.velocityRow.steps;
    const int w = bars[0].getWidth();
    ASSERT_GT (w, 0);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (bars[i].getX(), bars[0].getX() + i * (w + 1)) << i;
        for (const juce::Component* control : { (juce::Component*) &unit.stepControl.onOffRow.steps[i], (juce::Component*) &unit.stepControl.shiftRow.steps[i] })
        {
            EXPECT_EQ (control->getX(), bars[i].getX()) << i;
            EXPECT_EQ (control->getWidth(), w) << i;
            EXPECT_EQ (control->getHeight(), control->getParentHeight()) << i;
        }
    }
    const int left = bars[0].getX(), right = unit.stepControl.getWidth() - bars[7].getRight();
    EXPECT_LE (std::abs (left - right), 1);

    // The delay knobs share one place, with Sync to their left; a minimised unit keeps them.
    EXPECT_EQ (unit.delayFreeKnob.getBounds(), unit.delaySyncKnob.getBounds());
    EXPECT_LT (unit.syncButton.getRight(), unit.delaySyncKnob.getX() + 1);
    const auto knobBounds = unit.pitchKnob.getBounds();
    unit.minimiseButton.setToggleState (true, juce::sendNotification);
    EXPECT_EQ (unit.pitchKnob.getBounds(), knobBounds);
}
