/*
 * Tests the Dark sequencer panel: its layout at worked sizes, the lamp of the playing step, note
 * names from the pitch knobs and the knob range, the two choice columns of each step, and step
 * shifting and per-group randomising. DarkRig supplies a plug-in with the panel bound to its
 * parameters. rows(stems) reads the 16 step values of each stem, and fillPattern writes a pattern
 * to them before shifting or randomising. Steps 0..7 are checked in the upper row and 8..15 in the
 * lower row. The lock toggles live in the panel, not in parameters.
 */
#include <gtest/gtest.h>
#include "tests/SeqPanelTestSupport.h"
#include "gui/seq/KwVarn2_DarkPanel.h"

using SeqPanelTest::mouseAt;
using R = juce::Rectangle<int>;

namespace
{
    using DarkRig = SeqPanelTest::PanelRig<KwVarn2_DarkPanel>;

    // The names with # are per-step modulation slots. The others are per-step values, numbered
    // from 1 at the end, as in darkseq_pitch11 for the step at index 10.
    const std::initializer_list<const char*> darkStems =
    {
        "darkseq_pitch", "darkseq_pitch#_modsrc1", "darkseq_pitch#_moddep1", "darkseq_pitch#_modsrc2",
        "darkseq_pitch#_moddep2", "darkseq_buttona", "darkseq_buttonb",
    };

    // Returns the indices of the steps whose lamp is on. It should hold at most one.
    std::vector<int> litSteps (KwVarn2_DarkPanel& panel)
    {
        std::vector<int> lit;
        for (int s = 0; s < 16; ++s)
            if (panel.unitForStep (s).led.isOn)
                lit.push_back (s);
        return lit;
    }

    std::vector<bool> lockStates (KwVarn2_DarkPanel& panel)
    {
        std::vector<bool> locks;
        for (int s = 0; s < 16; ++s)
            locks.push_back (panel.unitForStep (s).lockButton.getToggleState());
        return locks;
    }
}

TEST (SeqDarkPanel, LayoutOfTheWorkedSizes)
{
    juce::Value step;
    // The step Value is left unset here, so only the bounds drive the layout.
    KwVarn2_DarkPanel panel (step);
    panel.setBounds (0, 0, 1000, 600);
    // At 1000 x 600 both rows are 986 wide (1000 - 14) and 281 high, starting at y 10 and y 310.
    EXPECT_EQ (panel.upperRow.getBounds(), R (7, 10, 986, 281));
    EXPECT_EQ (panel.lowerRow.getBounds(), R (7, 310, 986, 281));
    EXPECT_EQ (panel.framePath.getBounds(), juce::Rectangle<float> (5.0f, 7.5f, 990.0f, 585.0f));

    DarkSeq_UpperBottomPanel row (true);
    row.setSize (1000, 290);
    EXPECT_EQ (row.tools.getBounds(), R (8, 11, 68, 268));
    // Units are 101 wide and repeat every 112 pixels from x 92, so unit 7 spans 876 to 977.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (row.units[i].getBounds(), R (92 + 112 * i, 11, 101, 268)) << i;

    DarkSeq_StepUnit unit;
    unit.setSize (120, 300);
    EXPECT_EQ (unit.pitchKnob.getBounds(), R (49, 8, 70, 156));
    EXPECT_EQ (unit.stepButtons.getBounds(), R (2, 174, 116, 124));
    EXPECT_EQ (unit.noteLabel.getBounds(), R (5, 117, 39, 53));
    EXPECT_EQ (unit.numberLabel.getBounds(), R (1, 1, 24, 41));
    EXPECT_EQ (unit.led.getBounds(), R (11, 57, 21, 8));
    EXPECT_EQ (unit.lockButton.getBounds(), R (10, 73, 29, 36));

    // Six choice cells of 56 x 40 sit in two columns of three. Cells 0..2 fill the left column
    // from the top and cells 3..5 fill the right column.
    const juce::Point<int> cells[] = { { 2, 2 }, { 2, 42 }, { 2, 82 }, { 58, 2 }, { 58, 42 }, { 58, 82 } };
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (unit.stepButtons.buttons[k].getBounds(), R (cells[k].x, cells[k].y, 56, 40)) << k;

    // The upper column ends with "All", the lower one with the arrows; neither shows the other.
    DarkSeq_RndPanel upper (true), lower (false);
    for (auto* tools : { &upper, &lower })
    {
        tools->setSize (68, 268);
        // Both tool columns place their first three group rows at y 22, 118 and 172.
        const int rowY[] = { 22, 118, 172 };
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ (tools->groupLabels[k].getBounds(), R (0, rowY[k], 46, 30)) << k;
            EXPECT_EQ (tools->groupButtons[k].getBounds(), R (47, rowY[k], 21, 30)) << k;
        }
        // The range box has empty bounds in both columns.
        EXPECT_TRUE (tools->rangeBox.getBounds().isEmpty());
    }
    EXPECT_EQ (upper.groupButtons[3].getBounds(), R (47, 226, 21, 30));
    EXPECT_TRUE (upper.arrowButtons[0].getBounds().isEmpty());
    EXPECT_TRUE (lower.groupButtons[3].getBounds().isEmpty());
    EXPECT_EQ (lower.arrowButtons[0].getBounds(), R (6, 226, 28, 37));
    EXPECT_EQ (lower.arrowButtons[1].getBounds(), R (34, 226, 28, 37));

    // Margins larger than the panel give empty rows, not negative ones.
    panel.setBounds (0, 0, 3, 3);
    // Margins of 7 and 10 exceed the 3-pixel panel, so the row is held at 0 x 0 instead of going
    // negative.
    EXPECT_EQ (panel.upperRow.getBounds(), R (3, 3, 0, 0));
}

TEST (SeqDarkPanel, OneLampFollowsThePlayedStep)
{
    DarkRig rig;
    auto& panel = rig.panel;

    // Step values in the order they arrive, and the lamps lit after each.
    const std::pair<int, std::vector<int>> sequence[] =
    {
        { -1, {} }, { 0, { 0 } }, { 1, { 1 } }, { 9, { 9 } }, { 9, { 9 } }, { 7, { 7 } }, { 15, { 15 } },
        { 40, { 15 } }, { 3, { 3 } }, { -1, {} }, { -7, {} }, { 8, { 8 } }, { 16, { 15 } }, { -1, {} },
    };

    for (const auto& [value, lit] : sequence)
    {
        panel.showStep (value);
        EXPECT_EQ (litSteps (panel), lit) << value;
    }

    // The numbers read 1..16 over the two rows.
    EXPECT_EQ (panel.unitForStep (0).numberLabel.getText(), "1");
    EXPECT_EQ (panel.unitForStep (12).numberLabel.getText(), "13");
}

TEST (SeqDarkPanel, NotesFollowThePitchAndTheKnobRange)
{
    // Knob value and range, and the pitch they name.
    const std::tuple<double, int, int> pitches[] =
    {
        { 0.0, 0, 0 }, { 0.0, 4, 0 }, { 1.0, 0, 12 }, { 1.0, 4, 60 }, { 0.5, 0, 6 }, { 0.5, 1, 12 },
        { 1.0e-5, 0, 1 }, { 1.0e-7, 0, 0 }, { 0.25, 2, 9 },
    };
    for (auto [value, range, pitch] : pitches)
        EXPECT_EQ (DarkSeq_StepUnit::pitchForKnob (value, range), pitch) << value << " " << range;

    DarkRig rig;
    auto& unit = rig.panel.unitForStep (10);
    rig.plugin.set ("darkseq_pitch11", 0.5f);
    // 0.5 at range 0 gives 6 semitones, shown as F#.
    EXPECT_EQ (unit.noteLabel.getText(), "F#");

    // The knob range from the control strip renames the pitches at once.
    rig.plugin.set ("darkseq_knobrng", 1.0f);
    EXPECT_EQ (rig.panel.knobRange(), 1);
    // At range 1, 0.5 gives 12, shown as C again. Then 0.3 gives 7.2 and is shown as G#.
    EXPECT_EQ (unit.noteLabel.getText(), "C");
    rig.plugin.set ("darkseq_pitch11", 0.3f);
    EXPECT_EQ (unit.noteLabel.getText(), "G#");

    // A unit outside a Dark panel counts with range 0.
    DarkSeq_StepUnit alone;
    alone.attachParameters (rig.plugin.state(), 10);
    // The lone unit reads the same darkseq_pitch11 (0.3) over 12 semitones, giving 3.6, shown as
    // E.
    EXPECT_EQ (alone.noteLabel.getText(), "E");
}

TEST (SeqDarkPanel, ChoiceButtonsAndParametersFollowEachOther)
{
    DarkSeq_StepButton unattached;
    for (auto& b : unattached.buttons)
        EXPECT_FALSE (b.getToggleState());

    DarkRig rig;
    auto& buttons = rig.panel.unitForStep (4).stepButtons;
    auto lit = [&]
    {
        std::vector<int> on;
        for (int k = 0; k < 6; ++k)
            if (buttons.buttons[k].getToggleState())
                on.push_back (k);
        return on;
    };

    // The left column shows the trigger choice (darkseq_buttona) and the right column the flow
    // choice (darkseq_buttonb). With both at their defaults, cells 0 and 3 are lit.
    EXPECT_EQ (lit(), (std::vector<int> { 0, 3 }));

    // The host moves a choice: its button lights, without a click of its own.
    rig.plugin.set ("darkseq_buttona5", 2.0f);
    rig.plugin.set ("darkseq_buttonb5", 1.0f);
    // Trigger 2 lights cell 2, and flow 1 lights cell 3 + 1 = 4.
    EXPECT_EQ (lit(), (std::vector<int> { 2, 4 }));

    // A click writes the choice once; the lit button stays lit.
    buttons.buttons[1].triggerClick();
    buttons.buttons[5].triggerClick();
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    EXPECT_EQ (rig.plugin.value ("darkseq_buttona5"), 1.0f);
    EXPECT_EQ (rig.plugin.value ("darkseq_buttonb5"), 2.0f);
    // A second click on the lit cell leaves the flow value at 2.
    buttons.buttons[5].triggerClick();
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    EXPECT_EQ (rig.plugin.value ("darkseq_buttonb5"), 2.0f);
    EXPECT_EQ (lit(), (std::vector<int> { 1, 5 }));

    // A value past the choices lights nothing new and reads no button beyond the column.
    unattached.flowChoice.setRange (0.0, 10.0, 1.0);
    unattached.flowChoice.setValue (7.0, juce::sendNotificationSync);
    unattached.triggerChoice.setValue (-1.0, juce::sendNotificationSync);
    for (auto& b : unattached.buttons)
        EXPECT_FALSE (b.getToggleState());
}

TEST (SeqDarkPanel, ShiftsMoveEveryStepAcrossBothRowsAndSixteenRestore)
{
    DarkRig rig;
    SeqPanelTest::fillPattern (rig.plugin, darkStems);
    const auto before = rig.rows (darkStems);
    // The lock is put on step index 7 to check that it travels with its step during shifts.
    rig.panel.unitForStep (7).lockButton.setToggleState (true, juce::sendNotificationSync);

    // The arrows sit on the lower row; one step left moves step 1 to step 16 and step 9 to step 8.
    auto& tools = rig.panel.lowerRow.tools;
    // Arrow 0 shifts the pattern one step left with wrap-around across both rows.
    tools.arrowButtons[0].triggerClick();
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    SeqPanelTest::expectShifted (before, rig.rows (darkStems), false, [] (const juce::String&) { return false; });

    std::vector<bool> locks (16, false);
    // After one left shift the lock has moved from index 7 to index 6.
    locks[6] = true;
    EXPECT_EQ (lockStates (rig.panel), locks);

    // Together with the arrow click this makes 16 left shifts, which brings the pattern back to
    // where it began.
    for (int i = 0; i < 15; ++i)
        rig.panel.shiftSteps (false);
    EXPECT_EQ (rig.rows (darkStems), before);

    tools.arrowButtons[1].triggerClick();
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    SeqPanelTest::expectShifted (before, rig.rows (darkStems), true, [] (const juce::String&) { return false; });
    rig.panel.shiftSteps (false);
    EXPECT_EQ (rig.rows (darkStems), before);
    // The lock has made 16 left shifts, then one right shift and one left shift, so it is back at
    // index 7.
    locks.assign (16, false);
    locks[7] = true;
    EXPECT_EQ (lockStates (rig.panel), locks);
}

TEST (SeqDarkPanel, RandomiseKeepsLockedStepsAndStaysInItsRowAndGroup)
{
    // Bit flags naming which of the three stems a group button may change.
    enum { pitch = 1, trigger = 2, flow = 4 };

    // Each case names the tool column used, the button pressed, the stems that group may change,
    // and which rows' steps it may reach.
    struct Case { bool upper; int group; int groups; bool upperSteps, lowerSteps; };
    const Case cases[] =
    {
        { true, DarkSeq_RndPanel::pitchGroup, pitch, true, false },
        { false, DarkSeq_RndPanel::pitchGroup, pitch, false, true },
        { true, DarkSeq_RndPanel::triggerGroup, trigger, true, false },
        { false, DarkSeq_RndPanel::flowGroup, flow, false, true },
        { true, DarkSeq_RndPanel::allGroups, pitch | trigger | flow, true, true },
    };
    // The three randomised stems, each tagged with its group bit.
    const std::pair<const char*, int> stems[] = { { "darkseq_pitch", pitch }, { "darkseq_buttona", trigger }, { "darkseq_buttonb", flow } };

    // The lock toggles name no parameter: they stay in the panel.
    {
        SeqPanelTest::Plugin plugin;
        EXPECT_EQ (plugin.state().getParameter ("darkseq_lock1"), nullptr);
    }

    for (const auto& c : cases)
    {
        DarkRig rig;
        SeqPanelTest::fillPattern (rig.plugin, darkStems);
        // One locked step in each row, so both rows have a step that must never change.
        for (int s : { 2, 12 })
            rig.panel.unitForStep (s).lockButton.setToggleState (true, juce::sendNotificationSync);

        auto& button = (c.upper ? rig.panel.upperRow : rig.panel.lowerRow).tools.groupButtons[c.group];
        const auto before = rig.rows (darkStems);
        // A left mouseDown at (2, 2) randomises the button's group.
        button.mouseDown (mouseAt (button, { 2.0f, 2.0f }));
        const auto after = rig.rows (darkStems);

        for (auto [stem, group] : stems)
        {
            int changed = 0;
            for (int s = 0; s < 16; ++s)
            {
                // A step may change only if its stem belongs to the group, its row is covered, and
                // it is not locked.
                const bool open = (c.groups & group) != 0 && (s < 8 ? c.upperSteps : c.lowerSteps) && s != 2 && s != 12;
                const float was = before.at (stem)[(size_t) s], now = after.at (stem)[(size_t) s];
                changed += now != was ? 1 : 0;
                EXPECT_TRUE (open || now == was) << c.group << " " << stem << s;
                const bool choice = group != pitch;
                // Trigger and flow values must stay among the three choices 0, 1 and 2.
                EXPECT_TRUE (! choice || now == 0.0f || now == 1.0f || now == 2.0f) << stem << s;
            }

            // At least three of the open steps must change, so a randomise that changes almost
            // nothing fails.
            EXPECT_TRUE ((c.groups & group) == 0 || changed >= 3) << c.group << " " << stem;
        }

        // The slots stay with their steps; a right click sets the open steps back to 0.
        for (auto* stem : { "darkseq_pitch#_modsrc1", "darkseq_pitch#_moddep2" })
            EXPECT_EQ (after.at (stem), before.at (stem));

        // A right click sets only the open steps to 0. Locked steps and steps outside the group
        // keep their randomised values.
        button.mouseDown (mouseAt (button, { 2.0f, 2.0f }, juce::ModifierKeys::rightButtonModifier));
        for (auto [stem, group] : stems)
        {
            const auto values = rig.plugin.row (stem);
            for (int s = 0; s < 16; ++s)
            {
                const bool open = (c.groups & group) != 0 && (s < 8 ? c.upperSteps : c.lowerSteps) && s != 2 && s != 12;
                EXPECT_EQ (values[(size_t) s], open ? 0.0f : after.at (stem)[(size_t) s]) << stem << s;
            }
        }
    }
}
