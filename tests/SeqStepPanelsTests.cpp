/*
 * Tests the Step16 and Acid sequencer panels. Fixed-size layouts are checked against worked
 * rectangles, and the step action buttons, the shift arrows, the randomise and initialise buttons,
 * the pitch bar drags and the pitch labels are checked against the processor's parameters. Most
 * tests build a PanelRig, which puts the panel inside a test editor, attaches it to the plug-in's
 * parameter tree and seeds its random source. fillPattern gives each step its own value, so a
 * shift or an untouched row shows up in a plain vector comparison. Button::triggerClick delivers
 * its click asynchronously, so each one is followed by dispatchPendingMessages before the
 * parameters are read.
 */
#include <gtest/gtest.h>
#include "tests/SeqPanelTestSupport.h"
#include "gui/seq/KwVarn2_Step16Panel.h"
#include "gui/seq/KwVarn2_AcidPanel.h"
#include "gui/main/KwVarnolt2_MainPanel.h"

#include <map>
#include <set>

using SeqPanelTest::mouseAt;
using R = juce::Rectangle<int>;

namespace
{
    using SeqPanelTest::PanelRig;
    using SeqPanelTest::fillPattern;
    using SeqPanelTest::expectShifted;
    using SeqPanelTest::lockFlags;

    // Every Step16 row the shift and randomise tests compare, as stems for Plugin::stepId: a "#"
    // takes the step number, and any other stem gets it appended. Both step action stems begin
    // with "step16_stepact", which the shift test uses to tell them apart.
    const std::initializer_list<const char*> step16Stems =
    {
        "step16_pitch", "step16_pitch#_modsrc1", "step16_pitch#_moddep1", "step16_pitch#_modsrc2", "step16_pitch#_moddep2",
        "step16_oct", "step16_oct#_modsrc1", "step16_oct#_moddep1", "step16_velo", "step16_velo#_modsrc1", "step16_velo#_moddep1",
        "step16_gate", "step16_gate#_modsrc1", "step16_gate#_moddep1", "step16_prob", "step16_stepact", "step16_stepactdivmul",
    };

    // The Acid rows compared by the shift and randomise tests. The pitch's modulation slots shift
    // with the pitch, while the slots of the other rows stay put.
    const std::initializer_list<const char*> acidStems =
    {
        "seq_pitch", "seq_pitch#_modsrc1", "seq_pitch#_moddep1", "seq_pitch#_modsrc2", "seq_pitch#_moddep2", "seq_oct",
        "seq_oct#_modsrc1", "seq_oct#_moddep2", "seq_acc", "seq_acc#_modsrc2", "seq_sld", "seq_sld#_moddep1", "seq_on",
        "seq_on#_modsrc1", "seq_prob",
    };
}

TEST (SeqStep16Panel, LayoutOfTheWorkedSizes)
{
    juce::Value step;
    KwVarn2_Step16Panel panel (step);
    panel.setBounds (0, 0, 1000, 500);

    // At 1000x500 the strip takes 37 pixels after a one-pixel margin, and every row begins at x =
    // 38.
    EXPECT_EQ (panel.stripArea, R (1, 1, 37, 493));
    EXPECT_EQ (panel.ledArea, R (44, 2, 943, 24));
    EXPECT_EQ (panel.pitchArea, R (38, 27, 956, 172));
    EXPECT_EQ (panel.octaveRow.getBounds(), R (38, 206, 956, 29));
    EXPECT_EQ (panel.velocityRow.getBounds(), R (38, 242, 956, 29));
    EXPECT_EQ (panel.gateRow.getBounds(), R (38, 278, 956, 29));
    EXPECT_EQ (panel.stepActionRow.getBounds(), R (38, 314, 956, 140));
    EXPECT_EQ (panel.probabilityArea, R (38, 461, 956, 10));
    EXPECT_EQ (panel.lockArea, R (38, 478, 956, 21));
    // Columns are 58 wide and 59 apart, with the first one 6 pixels into its row.
    EXPECT_EQ (panel.columnRects[0], R (6, 0, 58, 467));

    // Every row's step widgets stand on the same sixteen x positions.
    for (int i = 0; i < 16; ++i)
    {
        // A row's left edge (38) plus the first column's inset (6) plus 59 per column; for
        // example, step 16 (i = 15) sits at 38 + 6 + 885 = 929. Step action units stand 1 pixel
        // further right, and probability sliders stand 4 pixels further right.
        const int x = 38 + 6 + 59 * i;
        auto xIn = [&] (juce::Component& c) { return panel.getLocalArea (&c, c.getLocalBounds()).getX(); };
        EXPECT_EQ (xIn (panel.pitchRow.pitchKnobs[i]), x);
        EXPECT_EQ (xIn (*panel.octaveRow.boxes[i]), x);
        EXPECT_EQ (xIn (panel.lockRow.buttons[i]), x);
        EXPECT_EQ (xIn (panel.stepActionRow.units[i]), x + 1);
        EXPECT_EQ (xIn (panel.probabilityRow.sliders[i]), x + 4);
        EXPECT_EQ (panel.ledRow.getX() + 59 * i, x);
    }

    // Too narrow for the strip: it gives way to the first column.
    panel.setBounds (0, 0, 600, 300);
    // At 600x300 the strip narrows from 37 to 20 pixels, and the LED area's left edge moves from
    // 44 to 22.
    EXPECT_EQ (panel.stripArea, R (1, 1, 20, 295));
    EXPECT_EQ (panel.ledArea.getX(), 22);
}

TEST (SeqAcidPanel, LayoutOfTheWorkedSize)
{
    juce::Value step;
    KwVarn2_AcidPanel panel (step);
    panel.setBounds (0, 0, 1000, 600);

    EXPECT_EQ (panel.stripArea, R (1, 1, 37, 592));
    EXPECT_EQ (panel.columnRects[0], R (6, 0, 58, 558));
    EXPECT_EQ (panel.ledArea, R (44, 2, 943, 32));
    EXPECT_EQ (panel.pitchOctaveArea, R (38, 35, 956, 228));
    EXPECT_EQ (panel.accentArea, R (38, 272, 956, 34));
    EXPECT_EQ (panel.slideArea, R (38, 315, 956, 34));
    EXPECT_EQ (panel.onOffArea, R (38, 358, 956, 34));
    EXPECT_EQ (panel.probabilityArea, R (38, 401, 956, 14));
    EXPECT_EQ (panel.modulationArea, R (38, 417, 956, 146));
    EXPECT_EQ (panel.lockArea, R (38, 564, 956, 29));

    // The LED row lies behind every other row.
    EXPECT_EQ (panel.getIndexOfChildComponent (&panel.ledRow), 0);

    // Inside the rows: pitch and octave cells, the modulation blocks.
    auto& pitch = panel.pitchOctaveRow;
    // Column 3's cells start at 6 + 3 * 59 = 183. The label is inset by one pixel on each side,
    // which makes it 56 wide.
    EXPECT_EQ (pitch.knobCells[3], R (6 + 3 * 59, 10, 58, 72));
    EXPECT_EQ (pitch.pitchLabels[3].getBounds(), R (7 + 3 * 59, 83, 56, 19));
    EXPECT_EQ (pitch.octaveCells[3], R (6 + 3 * 59, 113, 58, 114));

    auto& unit = panel.modulationRow.units[2];
    EXPECT_EQ (unit.getBounds(), R (6 + 2 * 59, 0, 58, 146));
    for (int k = 0; k < 4; ++k)
    {
        // Four label and pair cells stack 35 apart from y = 5. The last one, k = 3, spans y 110 to
        // 140, inside the unit's 146.
        EXPECT_EQ (unit.labelCells[k], R (2, 5 + 35 * k, 21, 30));
        EXPECT_EQ (unit.pairCells[k], R (24, 5 + 35 * k, 32, 30));
    }
}

TEST (SeqStepPanels, StripAndStepActionBlocksAtTheirWorkedSizes)
{
    Step16Seq_RndPanel step16Strip;
    step16Strip.setSize (37, 493);
    // Five row buttons are 29 high at these y positions. The sixth, checked next, is a smaller
    // 23x21 button.
    const int step16Rows[] = { 73, 206, 244, 283, 364 };
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ (step16Strip.rowButtons[k].getBounds(), R (3, step16Rows[k], 31, 29));
    EXPECT_EQ (step16Strip.rowButtons[5].getBounds(), R (7, 455, 23, 21));
    EXPECT_EQ (step16Strip.arrowButtons[0].getBounds(), R (3, 11, 15, 25));
    EXPECT_EQ (step16Strip.arrowButtons[1].getBounds(), R (18, 11, 16, 25));

    AcidSeq_RndPanel acidStrip;
    acidStrip.setSize (37, 600);
    const int acidRows[] = { 78, 228, 273, 317, 363, 408 };
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (acidStrip.rowButtons[k].getBounds(), R (3, acidRows[k], 31, 36));
    EXPECT_EQ (acidStrip.arrowButtons[0].getHeight(), 33);

    // Eight action buttons stand in two columns of four, 29 high from y = 1. The last ones end at
    // y = 117, and the div/mul button sits below them at y = 120.
    Step16Seq_StepActUnit unit;
    unit.setSize (56, 140);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ (unit.actionButtons[k].getBounds(), R (2, 1 + 29 * k, 26, 29));
        EXPECT_EQ (unit.actionButtons[k + 4].getBounds(), R (28, 1 + 29 * k, 26, 29));
    }
    EXPECT_EQ (unit.divMulButton.getBounds(), R (1, 120, 54, 19));
}

TEST (SeqStep16Panel, StepActionsFollowTheirParameters)
{
    PanelRig<KwVarn2_Step16Panel> rig;
    // Unit index 2 is bound to the step-3 parameters, "step16_stepact3" and
    // "step16_stepactdivmul3".
    auto& unit = rig.panel.stepActionRow.units[2];

    // Indices of the toggled action buttons. The parameter is one choice, so exactly one is
    // expected.
    auto lit = [&]
    {
        std::vector<int> on;
        for (int k = 0; k < 8; ++k)
            if (unit.actionButtons[k].getToggleState())
                on.push_back (k);
        return on;
    };

    // The parameter's plain value is the index of the lit button: 6 lights button 6.
    rig.plugin.set ("step16_stepact3", 6.0f);
    EXPECT_EQ (lit(), std::vector<int> { 6 });

    // A click lights its button and moves the parameter; the toggle relabels 1 to 3.
    unit.actionButtons[2].triggerClick();
    // The click arrives asynchronously and only reaches the parameter once the pending messages
    // run.
    dispatchPendingMessages();
    EXPECT_EQ (rig.plugin.value ("step16_stepact3"), 2.0f);
    EXPECT_EQ (lit(), std::vector<int> { 2 });

    // While div/mul is 0, button 1 reads "/2". Setting div/mul to 1 relabels buttons 1 to 3 as x2,
    // x3 and x4.
    EXPECT_EQ (unit.actionButtons[1].getButtonText(), "/2");
    unit.divMulButton.triggerClick();
    dispatchPendingMessages();
    EXPECT_EQ (rig.plugin.value ("step16_stepactdivmul3"), 1.0f);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ (unit.actionButtons[k].getButtonText(), "x" + juce::String (k + 1));
}

TEST (SeqStep16Panel, ShiftMovesEveryRowButTheStepActionsAndTheLocksGoAlong)
{
    PanelRig<KwVarn2_Step16Panel> rig;
    fillPattern (rig.plugin, step16Stems);
    const auto before = rig.rows (step16Stems);
    // Locks step 16, so the test can see that a lock moves with its step.
    rig.panel.lockRow.buttons[15].setToggleState (true, juce::sendNotificationSync);

    // Arrow 1 shifts towards higher steps. Only the two step action rows are expected to stay.
    rig.panel.strip.arrowButtons[1].triggerClick();
    dispatchPendingMessages();

    expectShifted (before, rig.rows (step16Stems), true, [] (const juce::String& stem) { return stem.startsWith ("step16_stepact"); });

    // The lock on step 16 wraps round to step 1.
    std::vector<bool> locks (16, false);
    locks[0] = true;
    EXPECT_EQ (lockFlags (rig.panel), locks);

    // Fifteen more shifts bring every row and lock back; left then right changes nothing.
    for (int i = 0; i < 15; ++i)
        rig.panel.shiftSteps (true);

    // With sixteen shifts in all, every row and lock is back where it began.
    EXPECT_EQ (rig.rows (step16Stems), before);
    locks[0] = false;
    locks[15] = true;
    EXPECT_EQ (lockFlags (rig.panel), locks);

    // Arrow 0 shifts towards lower steps. The one shift back with shiftSteps (true) undoes it.
    rig.panel.strip.arrowButtons[0].triggerClick();
    dispatchPendingMessages();
    EXPECT_EQ (rig.plugin.row ("step16_velo"), SeqPanelTest::rotated (before.at ("step16_velo"), false));
    rig.panel.shiftSteps (true);
    EXPECT_EQ (rig.rows (step16Stems), before);
}

TEST (SeqAcidPanel, ShiftMovesTheValuesAndLeavesTheModulationRow)
{
    PanelRig<KwVarn2_AcidPanel> rig;
    fillPattern (rig.plugin, acidStems);
    const auto before = rig.rows (acidStems);
    // Locks step 1, which wraps to step 16 after a shift towards lower steps.
    rig.panel.lockRow.buttons[0].setToggleState (true, juce::sendNotificationSync);

    rig.panel.strip.arrowButtons[0].triggerClick();
    dispatchPendingMessages();

    // The pitch keeps its slots; the slots of octave, accent, slide and on/off stay put.
    expectShifted (before, rig.rows (acidStems), false,
                   [] (const juce::String& stem) { return stem.contains ("#_mod") && ! stem.startsWith ("seq_pitch"); });

    std::vector<bool> locks (16, false);
    locks[15] = true;
    EXPECT_EQ (lockFlags (rig.panel), locks);

    // Fifteen more lower shifts make sixteen, which restores every row.
    for (int i = 0; i < 15; ++i)
        rig.panel.shiftSteps (false);

    EXPECT_EQ (rig.rows (acidStems), before);
}

TEST (SeqStepPanels, RandomiseStaysInRangeSkipsLockedStepsAndInitialiseRestores)
{
    // Holds the strip row button's index, the stem of the row it drives, and the plain value that
    // a right click writes to unlocked steps.
    struct Case { int row; const char* stem; float initial; };
    const Case step16Cases[] =
    {
        { 0, "step16_pitch", 0.0f }, { 1, "step16_oct", 0.0f }, { 2, "step16_velo", 0.625f }, { 3, "step16_gate", 0.5f },
        { 4, "step16_stepact", 0.0f }, { 5, "step16_prob", 1.0f },
    };
    const Case acidCases[] =
    {
        { 0, "seq_pitch", 0.0f }, { 1, "seq_oct", 0.0f }, { 2, "seq_acc", 0.0f }, { 3, "seq_sld", 0.0f },
        { 4, "seq_on", 1.0f }, { 5, "seq_prob", 1.0f },
    };

    auto check = [] (auto& rig, const Case& c, std::initializer_list<const char*> stems)
    {
        auto& button = rig.panel.strip.rowButtons[c.row];
        // Step 1's range stands for the whole row, so every step's value is checked against it.
        auto* parameter = rig.plugin.state().getParameter (juce::String (c.stem) + "1");
        const auto& range = parameter->getNormalisableRange();
        // Locks steps 3 and 10 (indices 2 and 9) before either press.
        rig.panel.lockRow.buttons[2].setToggleState (true, juce::sendNotificationSync);
        rig.panel.lockRow.buttons[9].setToggleState (true, juce::sendNotificationSync);

        const auto before = rig.rows (stems);
        // A left press randomises the row synchronously, with no message dispatch needed.
        button.mouseDown (mouseAt (button, { 2.0f, 2.0f }));
        auto after = rig.rows (stems);

        int changed = 0;
        for (int i = 0; i < 16; ++i)
        {
            const float v = after[c.stem][(size_t) i];
            // A randomised value must already be legal, so snapping it again leaves it unchanged.
            // This is how steps of choice and integer parameters are checked.
            EXPECT_EQ (v, range.snapToLegalValue (v)) << c.stem << i;
            EXPECT_TRUE (v >= range.start && v <= range.end) << c.stem << i;
            changed += v != before.at (c.stem)[(size_t) i] ? 1 : 0;
        }

        // Locked steps and the other rows keep their values; the row itself moved.
        EXPECT_EQ (after[c.stem][2], before.at (c.stem)[2]) << c.stem;
        EXPECT_EQ (after[c.stem][9], before.at (c.stem)[9]) << c.stem;
        // At least five of the fourteen unlocked steps must differ, so a row left as fillPattern
        // set it fails.
        EXPECT_GE (changed, 5) << c.stem;
        for (const auto& [stem, values] : before)
        {
            if (stem != c.stem)
            {
                EXPECT_EQ (after[stem], values) << c.stem << " touched " << stem;
            }
        }

        // A right click initialises the unlocked steps.
        button.mouseDown (mouseAt (button, { 2.0f, 2.0f }, juce::ModifierKeys::rightButtonModifier));
        const auto initialised = rig.plugin.row (c.stem);
        for (int i = 0; i < 16; ++i)
        {
            if (i != 2 && i != 9)
            {
                // The initial value is compared after snapping. For example, a velocity of 0.625
                // is checked as the row's range would store it.
                EXPECT_EQ (initialised[(size_t) i], range.snapToLegalValue (c.initial)) << c.stem << i;
            }
        }
        // After is the randomised row. Since the locked step kept its value there, this shows it
        // survives the initialising press as well.
        EXPECT_EQ (initialised[9], after[c.stem][9]);
    };

    // A fresh rig for each row, so the locks and values of one case never carry into the next.
    for (const auto& c : step16Cases)
    {
        PanelRig<KwVarn2_Step16Panel> rig;
        fillPattern (rig.plugin, step16Stems);
        check (rig, c, step16Stems);
    }

    for (const auto& c : acidCases)
    {
        PanelRig<KwVarn2_AcidPanel> rig;
        fillPattern (rig.plugin, acidStems);
        check (rig, c, acidStems);
    }
}

TEST (SeqStepPanels, TheSameSeedRandomisesTheSamePattern)
{
    auto randomPitches = []
    {
        PanelRig<KwVarn2_Step16Panel> rig;
        // Randomises the pitch row, row 0. Each rig seeds its random source with 1234, so two
        // separate rigs must give equal rows.
        rig.panel.randomiseRow (0, false, 1.0);
        return rig.plugin.row ("step16_pitch");
    };

    const auto first = randomPitches();
    EXPECT_EQ (first, randomPitches());
    // At least five distinct pitches, so a constant row cannot pass as random.
    EXPECT_GE (std::set<float> (first.begin(), first.end()).size(), 5u);

    // Without the editor around it, an R button does nothing.
    juce::Value step;
    // This panel is only attached to parameters, never placed in an editor.
    KwVarn2_Step16Panel alone (step);
    SeqPanelTest::Plugin plugin;
    alone.attachParameters (plugin.state());
    const auto before = plugin.row ("step16_gate");
    // Row button 3 drives the gate row, which must stay as it was.
    alone.strip.rowButtons[3].mouseDown (mouseAt (alone.strip.rowButtons[3], { 2.0f, 2.0f }));
    EXPECT_EQ (plugin.row ("step16_gate"), before);
}

TEST (SeqStep16Panel, PitchBarsTakeThePointerHeightInTheirOwnCoordinates)
{
    // At 1000x500 the pitch bars are tall enough for distinct heights.
    PanelRig<KwVarn2_Step16Panel> rig (1000, 500);
    auto& row = rig.panel.pitchRow;

    // The row's point at the height where bar b shows the pitch v.
    auto pointFor = [&] (int b, double v)
    {
        auto& bar = row.pitchKnobs[b - 1].mainKnob;
        // Bar b's centre at the height of value v, converted into the row's coordinates, since the
        // row takes the mouse events.
        return row.getLocalPoint (&bar, juce::Point<float> ((float) bar.getWidth() * 0.5f, bar.getPositionOfValue (v)));
    };
    auto pitches = [&] { return rig.plugin.row ("step16_pitch"); };

    for (double v : { 3.0, 9.0, 11.0 })
    {
        const auto p = pointFor (3, v);
        // Down and up at the same point with downAt equal to it, so the press counts as a click
        // without a drag.
        row.mouseDown (mouseAt (row, p, juce::ModifierKeys::leftButtonModifier, p));
        row.mouseUp (mouseAt (row, p, {}, p));
        EXPECT_EQ (rig.plugin.value ("step16_pitch3"), (float) v);
    }

    // One stroke from bar 3 to bar 9 at the height of 9 sets each bar it enters.
    const auto start = pointFor (3, 9.0);
    row.mouseDown (mouseAt (row, start, juce::ModifierKeys::leftButtonModifier, start));
    for (int b = 4; b <= 9; ++b)
        row.mouseDrag (mouseAt (row, { pointFor (b, 9.0).x, start.y }, juce::ModifierKeys::leftButtonModifier, start));

    // Past the right edge the drag stays on bar 16, and above the row on the column's bar.
    row.mouseDrag (mouseAt (row, { (float) row.getWidth() + 40.0f, pointFor (16, 6.0).y }, juce::ModifierKeys::leftButtonModifier, start));
    // Thirty pixels above the row sets bar 12 to 12, the value the test expects at the top.
    row.mouseDrag (mouseAt (row, { pointFor (12, 0.0).x, -30.0f }, juce::ModifierKeys::leftButtonModifier, start));
    row.mouseUp (mouseAt (row, { pointFor (12, 0.0).x, -30.0f }, {}, start));

    // Untouched bars keep 0. Bar 3 was set to 11 in the loop above and then overwritten to 9 by
    // the stroke.
    std::vector<float> expected (16, 0.0f);
    for (int b = 3; b <= 9; ++b)
        expected[(size_t) b - 1] = 9.0f;
    expected[15] = 6.0f;
    expected[11] = 12.0f;
    EXPECT_EQ (pitches(), expected);

    // A press on a bar's modulation slot reaches the slot, not the row.
    auto& slot = row.pitchKnobs[4].slots[0];
    // Slot 0 of bar 5, index 4. getComponentAt must return the slot or a child of it, not the row.
    const auto onSlot = row.getLocalPoint (&slot, slot.getLocalBounds().getCentre());
    auto* hit = row.getComponentAt (onSlot);
    EXPECT_TRUE (hit == &slot || slot.isParentOf (hit));
}

TEST (SeqStepPanels, PitchLabelsNameTheNoteAfterTheMainPanelsScale)
{
    SeqPanelTest::Plugin plugin;
    juce::Value step;
    KwVarn2_Step16Panel step16 (step);
    KwVarn2_AcidPanel acid (step);
    step16.attachParameters (plugin.state());
    acid.attachParameters (plugin.state());

    auto labelsAfter = [&] (float pitch)
    {
        plugin.set ("step16_pitch4", pitch);
        plugin.set ("seq_pitch4", pitch);
        // Label index 3 shows step 4, on both panels.
        return std::make_pair (step16.pitchRow.pitchLabels[3].getText(), acid.pitchOctaveRow.pitchLabels[3].getText());
    };

    // Outside a main panel: the plain names, the octave's C at 12.
    const std::pair<float, const char*> plain[] = { { 0.0f, "C" }, { 4.0f, "E" }, { 11.0f, "B" }, { 12.0f, "C" } };
    for (const auto& [pitch, name] : plain)
        EXPECT_EQ (labelsAfter (pitch), std::make_pair (juce::String (name), juce::String (name))) << pitch;

    // Inside the main panel the names follow its scale: pitch class 4 dropped, root 5.
    KwVarnolt2_MainPanel mainPanel (plugin.processor);
    mainPanel.addAndMakeVisible (step16);
    mainPanel.addAndMakeVisible (acid);
    // The scale map sends pitch class 4 to -1, so it has no name.
    std::array<int, 12> map { 0, 1, 2, 3, -1, 5, 6, 7, 8, 9, 10, 11 };

    // Without root shift, root 5 leaves pitch 9 unnamed. With root shift and root 2, pitches 0 and
    // 12 read D and pitch 4 reads "--".
    struct Case { bool rootShift; int root; float pitch; const char* name; };
    const Case cases[] =
    {
        { false, 0, 4.0f, "--" }, { false, 0, 7.0f, "G" }, { false, 5, 9.0f, "--" }, { false, 5, 2.0f, "D" },
        { true, 2, 0.0f, "D" }, { true, 2, 4.0f, "--" }, { true, 2, 12.0f, "D" },
    };

    for (const auto& c : cases)
    {
        mainPanel.setScaleDisplayMap (map, c.rootShift, c.root);
        // First sets a different pitch, so the next set is a real change and the label is redrawn
        // under the new scale. No case uses pitch 1, so the value chosen is always 1.
        labelsAfter (c.pitch == 1.0f ? 2.0f : 1.0f);
        EXPECT_EQ (labelsAfter (c.pitch), std::make_pair (juce::String (c.name), juce::String (c.name)))
            << c.rootShift << " root " << c.root << " pitch " << c.pitch;
    }

    // mainPanel is declared after the two panels, so it is destroyed before them. The panels are
    // detached from it first.
    mainPanel.removeAllChildren();
}
