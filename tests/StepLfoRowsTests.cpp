#include <gtest/gtest.h>
#include "tests/StepLfoPageRig.h"
#include "gui/mod/WaveSelButton.h"
#include "gui/seq/StepShift.h"

#include <functional>

namespace
{
using Rect = juce::Rectangle<int>;
using StepLfoTest::mouseAt;

struct StepLfoRows : public ::testing::Test
{
    StepLfoTest::Rig rig;
    KwMod_StepLfoPanel& page = rig.page;
    KwStepLfo_StepPanel& waveRow = rig.page.stepPanel;

    // The middle of step column i (0-based) of the wave/amp row, at height y.
    juce::Point<float> column (int i, float y) const
    {
        return { (float) waveRow.stepBounds[i].getCentreX(), y };
    }

    void press (juce::Point<float> p) { waveRow.mouseDown (mouseAt (waveRow, p)); }
    void drag (juce::Point<float> p) { waveRow.mouseDrag (mouseAt (waveRow, p)); }
    void release (juce::Point<float> p) { waveRow.mouseUp (mouseAt (waveRow, p)); }

    void drop (const juce::String& description, juce::Point<int> at)
    {
        waveRow.itemDropped ({ description, nullptr, at });
    }

    // Locks steps through the lock row and hands the locks over as its timer does.
    void lock (std::initializer_list<int> steps)
    {
        for (int s : steps)
            page.lockPanel.setStep (s - 1, true);
        page.lockPanel.timerCallback (KwStepLfo_LockButtonPanel::lockTimer);
    }
};

// The values of a row after rotating the given steps (1-based) by one place.
std::vector<float> rotatedRange (std::vector<float> values, std::vector<int> steps, bool towardsEnd)
{
    std::vector<float> picked;
    for (int s : steps)
        picked.push_back (values[(size_t) s - 1]);
    StepShift::rotate (picked, towardsEnd);
    for (size_t k = 0; k < steps.size(); ++k)
        values[(size_t) steps[k] - 1] = picked[k];
    return values;
}
} // namespace

TEST (StepLfoLayout, ColumnsSelectorStripAndPageFollowTheirProportions)
{
    // The wave/amp row: columns of 0.062 of the width, centred, one pixel narrower on each side.
    KwStepLfo_StepPanel row;
    row.setSize (500, 120);
    EXPECT_EQ (row.stepBounds[0], Rect (3, 0, 29, 120));
    EXPECT_EQ (row.stepBounds[15], Rect (468, 0, 29, 120));
    EXPECT_EQ (row.ampSliders[15].getBounds(), Rect (468, 0, 29, 120));

    // The wave selector: thirteen touching buttons.
    KwStepLfo_WaveSelectPanel2 selector;
    for (auto [width, firstX] : { std::pair { 650, 0 }, std::pair { 660, 5 } })
    {
        selector.setSize (width, 30);
        EXPECT_EQ (selector.getButton (0).getBounds(), Rect (firstX, 0, 50, 30)) << width;
        EXPECT_EQ (selector.getButton (12).getBounds(), Rect (firstX + 600, 0, 50, 30)) << width;
    }

    // A randomise/clear pair.
    KwMod_RndRstButton pair;
    pair.setSize (61, 31);
    EXPECT_EQ (pair.buttons[0].getBounds(), Rect (0, 0, 29, 31));
    EXPECT_EQ (pair.buttons[1].getBounds(), Rect (32, 0, 29, 31));
}

TEST_F (StepLfoRows, PageAndControlStripLayoutAndRowsShareTheColumns)
{
    EXPECT_EQ (page.waveSelectPanel.getBounds(), Rect (3, 25, 994, 45));
    EXPECT_EQ (waveRow.getBounds(), Rect (2, 90, 996, 200));
    EXPECT_EQ (page.lockPanel.getBounds(), Rect (2, 295, 996, 30));
    EXPECT_EQ (page.onOffPanel.getBounds(), Rect (2, 330, 996, 30));
    EXPECT_EQ (page.stepRatePanel.getBounds(), Rect (2, 365, 996, 52));

    auto& strip = page.controlPanel;
    ASSERT_EQ (strip.getBounds(), Rect (4, 436, 988, 59));
    const std::pair<Rect, Rect> areas[] = {
        { strip.menuButton.getBounds(), Rect (2, 9, 59, 40) },     { strip.speedLabelArea, Rect (70, 9, 42, 40) },
        { strip.speedBox.getBounds(), Rect (121, 9, 79, 40) },     { strip.startKnob.getBounds(), Rect (213, 9, 88, 40) },
        { strip.sizeKnob.getBounds(), Rect (311, 9, 88, 40) },     { strip.swingKnob.getBounds(), Rect (408, 9, 114, 40) },
        { strip.modeLabelArea, Rect (534, 9, 54, 40) },            { strip.rateModeButton.getBounds(), Rect (597, 9, 64, 40) },
        { strip.shiftLeftButton.getBounds(), Rect (953, 1, 15, 57) }, { strip.shiftRightButton.getBounds(), Rect (970, 1, 15, 57) },
    };
    for (const auto& [actual, expected] : areas)
        EXPECT_EQ (actual, expected);

    const int labelX[] = { 672, 741, 810, 879 };
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ (strip.targetLabelAreas[k], Rect (labelX[k], 0, 61, 27)) << k;
        EXPECT_EQ (strip.randomClearButtons[k].getBounds(), Rect (labelX[k], 27, 61, 31)) << k;
    }

    // Every step control stands in its wave/amp column, at the row's own height.
    for (int i = 0; i < 16; ++i)
    {
        const auto columnX = waveRow.ampSliders[i].getX();
        const auto width = waveRow.ampSliders[i].getWidth();
        EXPECT_EQ (page.lockPanel.stepButtons[i].getBounds(), Rect (columnX, 0, width, 30)) << i;
        EXPECT_EQ (page.onOffPanel.stepButtons[i].getBounds(), Rect (columnX, 0, width, 30)) << i;
        EXPECT_EQ (page.stepRatePanel.rateMenus[i]->getBounds(), Rect (columnX, 0, width, 52)) << i;
        EXPECT_EQ (page.stepRatePanel.rateKnobs[i].getBounds(), Rect (columnX, 0, width, 52)) << i;
    }
}

TEST_F (StepLfoRows, PressesAndSweepsPaintAmplitudes)
{
    const float top = 0.0f, bottom = (float) waveRow.getHeight() - 1.0f, middle = (float) waveRow.getHeight() * 0.5f;
    lock ({ 4 });

    struct Case
    {
        int column;
        float y;
        float expected;   // the step's amplitude afterwards; -1 for unchanged
    };
    const Case presses[] = { { 4, top, 1.0f }, { 0, middle, 0.5f }, { 15, bottom, 0.0f }, { 3, top, -1.0f } };

    for (const auto& c : presses)
    {
        rig.setRow ("_slfo_vl", std::vector<float> (16, 0.25f));
        press (column (c.column, c.y));
        release (column (c.column, c.y));
        const auto after = rig.row ("_slfo_vl");

        for (int i = 0; i < 16; ++i)
        {
            const float expected = (i == c.column && c.expected >= 0.0f) ? c.expected : 0.25f;
            EXPECT_NEAR (after[(size_t) i], expected, 0.03f) << "column " << c.column << " step " << i;
        }
    }

    // A press on the gap between two columns sets nothing.
    rig.setRow ("_slfo_vl", std::vector<float> (16, 0.25f));
    press ({ (float) waveRow.stepBounds[5].getRight(), middle });
    EXPECT_EQ (rig.row ("_slfo_vl"), std::vector<float> (16, 0.25f));

    // A sweep from step 3 at the top to beyond the right end, dipping below the row on the
    // way: every step it crosses is set, the locked step 4 too; steps 1 and 2 keep theirs.
    press (column (2, top));
    drag (column (3, top));
    drag (column (6, middle));
    drag (column (9, bottom + 40.0f));
    drag (column (12, -30.0f));
    drag ({ (float) waveRow.getWidth() + 50.0f, -30.0f });
    release ({ (float) waveRow.getWidth() + 50.0f, -30.0f });

    const auto swept = rig.row ("_slfo_vl");
    const float expected[] = { 0.25f, 0.25f, 1.0f, 1.0f, 0.25f, 0.25f, 0.5f, 0.25f, 0.25f, 0.0f,
                               0.25f, 0.25f, 1.0f, 0.25f, 0.25f, 1.0f };
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR (swept[(size_t) i], expected[i], 0.03f) << i;

    // Outside the active range the columns are dimmed and take no presses.
    rig.set ("_slfo_start", 0, 13.0f);
    rig.set ("_slfo_size", 0, 3.0f);
    page.timerCallback (KwMod_StepLfoPanel::activeRangeTimer);
    for (int i = 0; i < 16; ++i)
    {
        const bool active = i >= 13 || i == 0;
        EXPECT_EQ (waveRow.ampSliders[i].isEnabled(), active) << i;
        // A component keeps its alpha in eight bits.
        EXPECT_NEAR (waveRow.ampSliders[i].getAlpha(), active ? 1.0f : 0.2f, 0.5f / 255.0f) << i;
        EXPECT_NEAR (page.lockPanel.stepButtons[i].getAlpha(), active ? 1.0f : 0.25f, 0.5f / 255.0f) << i;
        EXPECT_NEAR (page.stepRatePanel.rateKnobs[i].getAlpha(), active ? 1.0f : 0.25f, 0.5f / 255.0f) << i;
    }
    rig.set ("_slfo_vl", 6, 0.25f);
    press (column (5, top));
    release (column (5, top));
    EXPECT_FLOAT_EQ (rig.value ("_slfo_vl", 6), 0.25f);
}

TEST_F (StepLfoRows, DroppedShapesSetUnlockedStepsOnly)
{
    lock ({ 3 });
    rig.setRow ("_slfo_w", std::vector<float> (16, 12.0f));
    const int middle = waveRow.getHeight() / 2;

    struct Case
    {
        const char* description;
        int x;           // in row coordinates
        int step;        // 1-based step that changes, 0 for none
        int wave;
    };
    const auto centre = [this] (int step) { return waveRow.stepBounds[step - 1].getCentreX(); };
    const Case cases[] = {
        { "steplfo7", centre (2), 2, 7 },   { "steplfo0", centre (16), 16, 0 },
        { "steplfo9", centre (3), 0, 0 },    // locked
        { "steplfo5", waveRow.stepBounds[4].getRight(), 0, 0 },   // between two columns
    };

    for (const auto& c : cases)
    {
        const auto before = rig.row ("_slfo_w");
        drop (c.description, { c.x, middle });
        auto expected = before;
        if (c.step > 0)
            expected[(size_t) c.step - 1] = (float) c.wave;
        EXPECT_EQ (rig.row ("_slfo_w"), expected) << c.description << " at " << c.x;
    }

    // The column draws what its parameter holds.
    EXPECT_EQ (waveRow.ampSliders[1].getTextValueSuffix(), "7");

    // Only the thirteen shape descriptions are accepted, and only while the row is enabled.
    for (auto [description, accepted] : { std::pair { "steplfo12", true }, std::pair { "steplfo13", false },
                                           std::pair { "steplfo07", false }, std::pair { "Mod1", false } })
        EXPECT_EQ (waveRow.isInterestedInDragSource ({ description, nullptr, {} }), accepted) << description;
    page.setEnabled (false);
    EXPECT_FALSE (waveRow.isInterestedInDragSource ({ "steplfo1", nullptr, {} }));
    page.setEnabled (true);

    // Moving a shape over the columns paints it only while Shift is held, never on a lock.
    rig.setRow ("_slfo_w", std::vector<float> (16, 12.0f));
    for (bool shift : { false, true })
    {
        waveRow.isShiftDown = [shift] { return shift; };
        for (int step = 1; step <= 6; ++step)
            waveRow.itemDragMove ({ "steplfo4", nullptr, { centre (step), middle } });

        const auto after = rig.row ("_slfo_w");
        for (int step = 1; step <= 16; ++step)
            EXPECT_EQ (after[(size_t) step - 1], shift && step <= 6 && step != 3 ? 4.0f : 12.0f) << shift << " " << step;
    }
}

TEST_F (StepLfoRows, SwitchRowsToggleAndPaintAcrossSteps)
{
    auto& onOff = page.onOffPanel;
    auto& locks = page.lockPanel;
    const auto centre = [&] (KwStepLfo_StepButtonRow& row, int step, float y)
    { return juce::Point<float> ((float) row.stepButtons[step - 1].getBounds().getCentreX(), y); };
    const float mid = 15.0f;

    // A click switches a step; a drag paints the clicked step's new state onto every step
    // the mouse passes, and the on/off row keeps acting on the step under the mouse's x
    // wherever the mouse is above or below, or beyond the ends.
    rig.setRow ("_slfo_on", std::vector<float> (16, 1.0f));
    onOff.mouseDown (mouseAt (onOff, centre (onOff, 3, mid)));
    onOff.mouseDrag (mouseAt (onOff, centre (onOff, 5, -40.0f)));
    onOff.mouseDrag (mouseAt (onOff, centre (onOff, 7, 200.0f)));
    onOff.mouseUp (mouseAt (onOff, centre (onOff, 7, 200.0f)));
    EXPECT_EQ (rig.row ("_slfo_on"), (std::vector<float> { 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1 }));

    onOff.mouseDown (mouseAt (onOff, centre (onOff, 10, mid)));
    onOff.mouseDrag (mouseAt (onOff, { -50.0f, mid }));
    onOff.mouseDrag (mouseAt (onOff, { 5000.0f, mid }));
    onOff.mouseUp (mouseAt (onOff, { 5000.0f, mid }));
    EXPECT_EQ (rig.row ("_slfo_on"), (std::vector<float> { 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0 }));

    // The lock row acts on the raw position: off the row a drag changes nothing until it
    // comes back over a step.
    locks.mouseDown (mouseAt (locks, centre (locks, 2, mid)));
    locks.mouseDrag (mouseAt (locks, centre (locks, 3, -40.0f)));
    locks.mouseDrag (mouseAt (locks, centre (locks, 4, mid)));
    locks.mouseUp (mouseAt (locks, centre (locks, 4, mid)));
    EXPECT_EQ (rig.row ("_slfo_lk"), (std::vector<float> { 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

    // The page learns the locks once, 100 ms after the last change.
    EXPECT_TRUE (locks.isTimerRunning (KwStepLfo_LockButtonPanel::lockTimer));
    EXPECT_FALSE (page.lockFlags[1]);
    locks.timerCallback (KwStepLfo_LockButtonPanel::lockTimer);
    EXPECT_FALSE (locks.isTimerRunning (KwStepLfo_LockButtonPanel::lockTimer));
    EXPECT_TRUE (page.lockFlags[1] && page.lockFlags[3] && waveRow.lockFlags[1] && waveRow.lockFlags[3]);

    // A lock set by the host restarts the timer too.
    rig.set ("_slfo_lk", 9, 1.0f);
    EXPECT_TRUE (locks.isTimerRunning (KwStepLfo_LockButtonPanel::lockTimer));
}

TEST_F (StepLfoRows, ShiftsRotateTheActiveRangeOfEveryRow)
{
    struct Case
    {
        int start, size;
        bool towardsEnd;
        std::vector<int> steps;   // the active steps, 1-based, in range order
    };
    const Case cases[] = {
        { 4, 3, false, { 5, 6, 7, 8 } },  { 4, 3, true, { 5, 6, 7, 8 } },   { 13, 3, true, { 14, 15, 16, 1 } },
        { 13, 3, false, { 14, 15, 16, 1 } }, { 9, 0, true, { 10 } },       { 0, 1, false, { 1, 2 } },
        { 0, 15, true, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 } },
    };

    std::vector<float> level, on, lockState, rateIndex, rateFactor, wave;
    for (int i = 0; i < 16; ++i)
    {
        level.push_back ((float) i / 16.0f);
        on.push_back ((float) (i % 3 == 0));
        lockState.push_back ((float) (i % 4 == 1));
        rateIndex.push_back ((float) (i + 3));
        rateFactor.push_back ((float) i / 20.0f);
        wave.push_back ((float) (i % 13));
    }

    for (const auto& c : cases)
    {
        rig.setRow ("_slfo_vl", level);
        rig.setRow ("_slfo_w", wave);
        rig.setRow ("_slfo_on", on);
        rig.setRow ("_slfo_lk", lockState);
        rig.setRow ("_slfo_m1_r", rateIndex);
        rig.setRow ("_slfo_m2_r", rateFactor);
        rig.set ("_slfo_start", 0, (float) c.start);
        rig.set ("_slfo_size", 0, (float) c.size);

        page.shiftActiveSteps (c.towardsEnd ? 1 : 0);

        const std::pair<const char*, const std::vector<float>*> rows[] = {
            { "_slfo_vl", &level }, { "_slfo_w", &wave }, { "_slfo_on", &on }, { "_slfo_lk", &lockState },
            { "_slfo_m1_r", &rateIndex }, { "_slfo_m2_r", &rateFactor },
        };
        for (const auto& [suffix, values] : rows)
        {
            const auto expected = rotatedRange (*values, c.steps, c.towardsEnd);
            const auto actual = rig.row (suffix);
            for (int i = 0; i < 16; ++i)
                EXPECT_NEAR (actual[(size_t) i], expected[(size_t) i], 1.0e-6f)
                    << suffix << " start " << c.start << " size " << c.size << " end " << c.towardsEnd << " step " << i + 1;
        }

        for (int i = 0; i < 16; ++i)
            EXPECT_EQ (waveRow.ampSliders[i].getTextValueSuffix(), juce::String ((int) rig.value ("_slfo_w", i + 1))) << i;
    }
}

TEST_F (StepLfoRows, MenusMapItemIndicesToParameterValues)
{
    auto& speed = page.controlPanel.speedBox;
    auto& menu = *page.stepRatePanel.rateMenus[2];

    const std::tuple<juce::ComboBox*, const char*, int> boxes[] = { { &speed, "_slfo_spd", 0 }, { &menu, "_slfo_m1_r", 3 } };
    for (const auto& [box, suffix, step] : boxes)
    {
        const auto range = rig.state().getParameterRange (rig.id (suffix, step));
        ASSERT_EQ (box->getNumItems(), (int) (range.end - range.start) + 1) << suffix;

        for (int k = 0; k < box->getNumItems(); ++k)
        {
            box->setSelectedItemIndex (k, juce::sendNotificationSync);
            EXPECT_EQ (rig.value (suffix, step), (float) k) << suffix << " item " << k;
            rig.set (suffix, step, (float) (box->getNumItems() - 1 - k));
            EXPECT_EQ (box->getSelectedItemIndex(), box->getNumItems() - 1 - k) << suffix << " value " << k;
        }
    }

    // A fresh page shows the parameters' defaults: speed "1/4", swing 0.5, "Slave".
    StepLfoTest::Rig fresh (2);
    EXPECT_EQ (fresh.page.controlPanel.speedBox.getText(), "1/4");
    EXPECT_EQ (fresh.page.controlPanel.swingKnob.getValue(), 0.5);
    EXPECT_EQ (fresh.page.stepRatePanel.rateMenus[0]->getText(), "Slave");
    EXPECT_EQ (speed.getItemText (6), "1/8");
    EXPECT_EQ (menu.getItemText (8), "1/8T");

    // The rate mode switches which control every step shows, from a click or the host.
    for (float mode : { 1.0f, 0.0f })
    {
        rig.set ("_slfo_stepratemode", 0, mode);
        EXPECT_EQ (page.stepRatePanel.rateMenus[5]->isVisible(), mode == 0.0f);
        EXPECT_EQ (page.stepRatePanel.rateKnobs[5].isVisible(), mode == 1.0f);
    }
    // A click toggles the button: the parameter and the row follow.
    page.controlPanel.rateModeButton.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (rig.value ("_slfo_stepratemode"), 1.0f);
    EXPECT_EQ (page.stepRatePanel.getRateMode(), 1);
}

TEST_F (StepLfoRows, DocumentPartsWriteEveryAttributeAndReadHostileValuesSafely)
{
    // A fresh, unbound wave/amp row writes its attributes interleaved, as text "0" for waves.
    KwStepLfo_StepPanel fresh;
    fresh.writeState();
    ASSERT_EQ (fresh.stateTree.getNumProperties(), 32);
    EXPECT_EQ (fresh.stateTree.getPropertyName (0).toString(), "wf_step1");
    EXPECT_EQ (fresh.stateTree.getPropertyName (1).toString(), "wf_wave1");
    EXPECT_EQ (fresh.stateTree.getPropertyName (31).toString(), "wf_wave16");
    EXPECT_TRUE (fresh.stateTree["wf_wave7"].isString());

    // Bound to the parameters' defaults, and with one amplitude of 0.3.
    rig.set ("_slfo_vl", 2, 0.3f);
    page.createClipboardText();
    EXPECT_EQ (waveRow.stateTree["wf_wave1"].toString(), "12");
    EXPECT_EQ ((double) waveRow.stateTree["wf_step2"], (double) 0.3f);

    const auto& onOffTree = page.onOffPanel.stateTree;
    EXPECT_EQ ((int) onOffTree["onoff_step"], 1);
    EXPECT_EQ ((int) onOffTree["onoff_step16"], 1);
    EXPECT_EQ (page.lockPanel.stateTree.getNumProperties(), 16);
    EXPECT_EQ ((int) page.stepRatePanel.stateTree["rate_mode1_step9"], 1);
    EXPECT_EQ ((double) page.stepRatePanel.stateTree["rate_mode2_step9"], 0.5);

    // The control part writes what the page shows: the parameters' defaults, not the
    // document's own (speed 6, swing 0), which only stand in for missing attributes.
    const auto& controls = page.controlPanel.stateTree;
    EXPECT_EQ ((int) controls["spd"], 9);
    EXPECT_EQ ((double) controls["swing"], 0.5);
    EXPECT_EQ ((double) controls["size"], 15.0);
    KwStepLfo_ControlPanel unbound;
    EXPECT_EQ ((int) unbound.stateTree["spd"], 6);
    EXPECT_EQ ((int) unbound.stateTree["swing"], 0);

    struct Case
    {
        const char* element;   // the part as a document carries it
        const char* suffix;
        int step;
        float expected;
    };
    const Case cases[] = {
        { "<stepwave wf_wave5=\"9\"/>", "_slfo_w", 5, 9 },        { "<stepwave wf_wave5=\"9\"/>", "_slfo_vl", 5, 0 },
        { "<stepwave wf_wave1=\"abc\"/>", "_slfo_w", 1, 0 },      { "<stepwave wf_wave2=\"20\"/>", "_slfo_w", 2, 12 },
        { "<stepwave wf_wave3=\"-3\"/>", "_slfo_w", 3, 0 },       { "<stepwave wf_wave4=\"7.9\"/>", "_slfo_w", 4, 7 },
        { "<stepwave wf_wave6=\"nan\"/>", "_slfo_w", 6, 0 },      { "<stepwave wf_wave7=\"1e999\"/>", "_slfo_w", 7, 0 },
        { "<stepwave wf_step8=\"nan\"/>", "_slfo_vl", 8, 0 },     { "<stepwave wf_step9=\"2\"/>", "_slfo_vl", 9, 1 },
        { "<stepwave wf_step10=\"0.25\"/>", "_slfo_vl", 10, 0.25f },
        { "<steprate rate_mode1_step2=\"3\"/>", "_slfo_m1_r", 2, 2 }, { "<steprate rate_mode1_step3=\"99\"/>", "_slfo_m1_r", 3, 25 },
        { "<steprate rate_mode1_step4=\"0\"/>", "_slfo_m1_r", 4, 0 }, { "<steprate/>", "_slfo_m2_r", 7, 0.5f },
        { "<steprate rate_mode2_step8=\"-1\"/>", "_slfo_m2_r", 8, 0 },
        { "<steponoff/>", "_slfo_on", 5, 1 },                     { "<steponoff onoff_step6=\"0\"/>", "_slfo_on", 6, 0 },
        { "<steplock/>", "_slfo_lk", 5, 0 },                      { "<steplock lock_step6=\"1\"/>", "_slfo_lk", 6, 1 },
        { "<numbsliders/>", "_slfo_spd", 0, 6 },                  { "<numbsliders spd=\"30\"/>", "_slfo_spd", 0, 24 },
        { "<numbsliders spd=\"-1\"/>", "_slfo_spd", 0, 0 },       { "<numbsliders start=\"15.7\"/>", "_slfo_start", 0, 15 },
        { "<numbsliders size=\"20\"/>", "_slfo_size", 0, 15 },    { "<numbsliders swing=\"nan\"/>", "_slfo_swg", 0, 0 },
        { "<numbsliders/>", "_slfo_swg", 0, 0 },                  { "<numbsliders stepratemode=\"1\"/>", "_slfo_stepratemode", 0, 1 },
    };

    for (const auto& c : cases)
    {
        // Each part sits at its place in an otherwise complete document.
        rig.setRow ("_slfo_lk", std::vector<float> (16, 1.0f));
        rig.setRow ("_slfo_on", std::vector<float> (16, 0.0f));
        rig.set ("_slfo_spd", 0, 12.0f);
        const auto part = juce::parseXML (c.element);
        ASSERT_NE (part, nullptr);
        const auto tree = juce::ValueTree::fromXml (*part);

        if (tree.hasType ("stepwave")) waveRow.readState (tree);
        if (tree.hasType ("steplock")) page.lockPanel.readState (tree);
        if (tree.hasType ("steprate")) page.stepRatePanel.readState (tree);
        if (tree.hasType ("steponoff")) page.onOffPanel.readState (tree);
        if (tree.hasType ("numbsliders")) page.controlPanel.readState (tree);

        EXPECT_FLOAT_EQ (rig.value (c.suffix, c.step), c.expected) << c.element;
    }

    // The drawing and the parameter agree whatever a wave entry held.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (waveRow.ampSliders[i].getTextValueSuffix(), juce::String ((int) rig.value ("_slfo_w", i + 1))) << i;

    // A part read from a document is written back into that same tree, keeping what
    // else it carries.
    juce::ValueTree given ("steponoff");
    given.setProperty ("note", "kept", nullptr);
    page.onOffPanel.readState (given);
    page.onOffPanel.writeState();
    EXPECT_EQ (given["note"].toString(), "kept");
    EXPECT_EQ ((int) given["onoff_step3"], 1);
}

TEST_F (StepLfoRows, WaveSelectorAndStripControlsFollowTheirParameters)
{
    auto& selector = page.waveSelectPanel;
    const auto onButton = [&selector]
    {
        juce::StringArray on;
        for (int i = 0; i < selector.getNumButtons(); ++i)
            if (selector.getButton (i).getToggleState())
                on.add (selector.getButton (i).getButtonText());
        return on;
    };

    // Bound at the parameter's default 13, the last shape is selected.
    EXPECT_EQ (onButton(), juce::StringArray { "Bias" });
    StepLfoTest::Rig other (3);
    other.set ("_slfo_wave", 0, 4.0f);
    other.page.attachParameters (other.state(), 3);
    EXPECT_EQ (other.page.waveSelectPanel.getCurrentIndex(), 4);

    // A click selects a shape and writes it; a change from outside leaves the selection.
    selector.getButton (3).setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (onButton(), juce::StringArray { "TriRev" });
    EXPECT_EQ (rig.value ("_slfo_wave"), 3.0f);
    rig.set ("_slfo_wave", 0, 7.0f);
    EXPECT_EQ (onButton(), juce::StringArray { "TriRev" });

    // A shape button hands over its own index as the drag description.
    EXPECT_EQ (WaveSelButton::dragDescription (9), "steplfo9");
    EXPECT_EQ (selector.getButton (9).getButtonText(), "DownC2");

    // Start and size show the active range once they rest; swing does not.
    page.stopTimer (KwMod_StepLfoPanel::activeRangeTimer);
    rig.set ("_slfo_swg", 0, 0.7f);
    EXPECT_FALSE (page.isTimerRunning (KwMod_StepLfoPanel::activeRangeTimer));
    for (auto* suffix : { "_slfo_start", "_slfo_size" })
    {
        rig.set (suffix, 0, 5.0f);
        EXPECT_TRUE (page.isTimerRunning (KwMod_StepLfoPanel::activeRangeTimer)) << suffix;
        page.stopTimer (KwMod_StepLfoPanel::activeRangeTimer);
    }

    // The active range reads start and size as whole steps within the row.
    KwStepLfo_ControlPanel strip;
    for (auto [start, size, first, further] : { std::tuple { 15.7, 3.0, 15, 3 }, std::tuple { -2.0, 20.0, 0, 15 } })
    {
        strip.startKnob.setRange (-5.0, 25.0);
        strip.sizeKnob.setRange (-5.0, 25.0);
        strip.startKnob.setValue (start);
        strip.sizeKnob.setValue (size);
        EXPECT_EQ (strip.getActiveRange().first, first) << start;
        EXPECT_EQ (strip.getActiveRange().further, further) << size;
    }
}

TEST_F (StepLfoRows, BindingToAnotherUnitLeavesTheFirstUnitAlone)
{
    // The page of unit 2 bound again, now to unit 4: every control writes unit 4 only,
    // and unit 2's parameters no longer move the controls.
    page.attachParameters (rig.state(), 3);
    auto& rates = page.stepRatePanel;

    struct Case
    {
        juce::String suffix;
        int step;
        float written;
        std::function<void()> edit;
    };
    const Case cases[] = {
        { "_slfo_vl", 1, 0.75f, [&] { page.stepPanel.setStepAmplitude (0.75f, 0); } },
        { "_slfo_w", 2, 5.0f, [&] { page.stepPanel.setStepWave (5, 1); } },
        { "_slfo_lk", 3, 1.0f, [&] { page.lockPanel.setStep (2, true); } },
        { "_slfo_on", 4, 0.0f, [&] { page.onOffPanel.setStep (3, false); } },
        { "_slfo_m2_r", 5, 0.8f, [&] { rates.rateKnobs[4].setValue (0.8, juce::sendNotificationSync); } },
        { "_slfo_m1_r", 6, 3.0f, [&] { rates.rateMenus[5]->setSelectedItemIndex (3, juce::sendNotificationSync); } },
        { "_slfo_start", 0, 4.0f, [&] { page.controlPanel.startKnob.setValue (4.0, juce::sendNotificationSync); } },
        { "_slfo_spd", 0, 2.0f, [&] { page.controlPanel.speedBox.setSelectedItemIndex (2, juce::sendNotificationSync); } },
        { "_slfo_wave", 0, 3.0f, [&] { page.waveSelectPanel.getButton (3).setToggleState (true, juce::sendNotificationSync); } },
    };

    const auto value = [this] (int unit, const Case& c)
    {
        const auto id = "mod" + juce::String (unit) + c.suffix + (c.step > 0 ? juce::String (c.step) : juce::String());
        return rig.state().getRawParameterValue (id)->load();
    };

    for (const auto& c : cases)
    {
        const float unit2Before = value (2, c);
        c.edit();
        EXPECT_FLOAT_EQ (value (4, c), c.written) << c.suffix;
        EXPECT_FLOAT_EQ (value (2, c), unit2Before) << c.suffix;
    }

    // Unit 2's amplitude of step 1 changes from outside: the control keeps unit 4's.
    rig.set ("_slfo_vl", 1, 0.2f);
    EXPECT_FLOAT_EQ ((float) page.stepPanel.ampSliders[0].getValue(), 0.75f);
}
