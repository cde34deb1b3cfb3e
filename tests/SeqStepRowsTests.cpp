/*
 * Tests the sequencer's per-step GUI rows: the toggle, number-box and probability rows, the octave
 * cell slider and the step LED row. Each row is given the owner's column rectangles and then sized
 * through layOut. The tests then check where the children land, what mouse gestures write into the
 * test plugin's parameters, which pixels a render produces, and what arrives only once the message
 * loop runs. Rows are attached to parameter name prefixes of a SeqPanelTest::Plugin, and the
 * plugin's values are read back after each gesture.
 */
#include <gtest/gtest.h>
#include "tests/SeqPanelTestSupport.h"
#include "tests/MessageLoop.h"
#include "gui/kit/OneShotDelay.h"
#include "gui/seq/KwVarn2_Step16Panel.h"
#include "gui/seq/Buttonx16Panel.h"
#include "gui/seq/NumbBox16Panel.h"
#include "gui/seq/OctSlider.h"
#include "gui/seq/SeqStepLedRow.h"
#include "gui/seq/StepProb16Panel.h"

using SeqPanelTest::mouseAt;

namespace
{
    // Assigns columnRects before setBounds so the columns are already in place when the row lays
    // itself out. The row is as wide as the last column's right edge plus 6, or 100 pixels when
    // there are no columns.
    template <typename Row>
    void layOut (Row& row, const juce::Array<juce::Rectangle<int>>& columns, int height)
    {
        row.columnRects = columns;
        row.setBounds (0, 0, columns.isEmpty() ? 100 : columns.getLast().getRight() + 6, height);
    }

    // Returns the centre of the child's bounds in its parent's coordinates, so for a step button
    // it is a point in the row's space.
    juce::Point<float> centreOf (const juce::Component& c)
    {
        return c.getBounds().getCentre().toFloat();
    }
}

TEST (SeqStepRows, EveryRowPlacesItsStepsOnTheOwnersColumns)
{
    StepProb16Panel probs;
    Buttonx16Panel buttons (0, "Acc", "tip");
    NumbBox16Panel boxes ("Velo", "tip");

    // Columns of 100, 58 and 10 pixels: the probability bars are inset by 7 % of a column.
    const struct { int width, inset; } cases[] = { { 100, 7 }, { 58, 4 }, { 10, 1 } };

    for (const auto& c : cases)
    {
        // Judging by the expectations below, columns start at x 6 and follow each other at a pitch
        // one pixel wider than a column; 6 + 7 × 21 = 153 for the eighth column of width 20.
        const auto columns = SeqPanelTest::columns (6, c.width, 30);
        layOut (probs, columns, 30);
        layOut (buttons, columns, 30);
        layOut (boxes, columns, 30);

        for (int i = 0; i < 16; ++i)
        {
            const auto& column = columns.getReference (i);
            // The insets are 7 % rounded to the nearest pixel: 4.06 gives 4 and 0.7 gives 1. The
            // bar keeps the column's width minus both insets, so a 100-pixel column gives x + 7
            // and width 86.
            EXPECT_EQ (probs.sliders[i].getBounds(), juce::Rectangle<int> (column.getX() + c.inset, 0, c.width - 2 * c.inset, 30)) << c.width;
            EXPECT_EQ (buttons.buttons[i].getBounds(), column);
            EXPECT_EQ (boxes.boxes[i]->getBounds(), column);
        }
    }

    // Missing columns lie at x 0 with the first column's width; no columns, no width.
    auto eight = SeqPanelTest::columns (6, 20, 30);
    // Keeps only the first eight columns, so steps 9 to 16 have no column of their own.
    eight.removeRange (8, 8);
    layOut (buttons, eight, 30);
    EXPECT_EQ (buttons.buttons[7].getBounds(), juce::Rectangle<int> (153, 0, 20, 30));
    EXPECT_EQ (buttons.buttons[8].getBounds(), juce::Rectangle<int> (0, 0, 20, 30));
    // With no columns layOut makes the row 100 wide, yet the buttons get zero width.
    layOut (buttons, {}, 30);
    EXPECT_EQ (buttons.buttons[15].getBounds(), juce::Rectangle<int> (0, 0, 0, 30));
}

TEST (SeqStepRows, DraggingAcrossAToggleRowPaintsThePressedState)
{
    SeqPanelTest::Plugin plugin;
    Buttonx16Panel row (0, "Acc", "Set the step accent on/off");
    row.attachParameters (plugin.state(), "seq_acc");
    layOut (row, SeqPanelTest::columns (6, 58, 34), 34);

    // Maps a 1-based step to the x of that button's centre, with a free y.
    auto at = [&] (int step, float y) { return juce::Point<float> (centreOf (row.buttons[step - 1]).x, y); };
    auto accents = [&] { return plugin.row ("seq_acc"); };

    // Step 7 starts on, so a drag that paints "on" must leave it on rather than toggle it.
    plugin.set ("seq_acc7", 1.0f);

    // A press on step 5 (off) turns it on; the drag right turns 6 to 9 on, 7 stays on.
    row.mouseDown (mouseAt (row, at (5, 17)));
    // The drag ends back on step 5, which must not undo the state that was painted there.
    for (int step : { 6, 7, 8, 9, 5 })
        row.mouseDrag (mouseAt (row, at (step, 17)));
    row.mouseUp (mouseAt (row, at (5, 17)));

    std::vector<float> expected (16, 0.0f);
    for (int step = 5; step <= 9; ++step)
        expected[(size_t) step - 1] = 1.0f;
    EXPECT_EQ (accents(), expected);

    // A press on a step that is on paints off, also while the pointer is below the row.
    row.mouseDown (mouseAt (row, at (8, 17)));
    // y 200 lies below the 34-pixel row, so only x picks the step while painting.
    for (int step : { 7, 6, 5 })
        row.mouseDrag (mouseAt (row, at (step, 200)));
    row.mouseUp (mouseAt (row, at (5, 200)));
    // Pressing step 8 and dragging to 5 clears indices 4 to 7; step 9 (index 8) stays on.
    expected[4] = expected[5] = expected[6] = expected[7] = 0.0f;
    EXPECT_EQ (accents(), expected);

    // A press between two buttons starts no painting.
    const float gap = (float) row.buttons[10].getRight();
    row.mouseDown (mouseAt (row, { gap, 17 }));
    for (int step : { 12, 13 })
        row.mouseDrag (mouseAt (row, at (step, 17)));
    row.mouseUp (mouseAt (row, at (13, 17)));
    EXPECT_EQ (accents(), expected);
}

TEST (SeqStepRows, ShiftingProbabilitiesRotatesTheSteps)
{
    SeqPanelTest::Plugin plugin;
    StepProb16Panel row;
    row.attachParameters (plugin.state(), "step16_prob", 1.0);

    std::vector<float> ramp;
    for (int n = 1; n <= 16; ++n)
        ramp.push_back ((float) n * 0.05f);

    const struct { bool towardsHigher; int step; float value; } cases[] =
    {
        { true, 1, 0.8f }, { true, 2, 0.05f }, { false, 16, 0.05f }, { false, 1, 0.1f },
    };

    for (const auto& c : cases)
    {
        // The ramp is restored before each case because every shift rewrites all 16 values. Step n
        // holds 0.05 × n, so step 16 holds 0.8.
        plugin.setRow ("step16_prob", ramp);
        // Towards higher steps, step 1 takes step 16's 0.8 and step 2 takes step 1's 0.05. The
        // other way, step 16 takes step 1's 0.05 and step 1 takes step 2's 0.1.
        row.shiftSteps (c.towardsHigher);
        EXPECT_FLOAT_EQ (plugin.value ("step16_prob" + juce::String (c.step)), c.value) << c.towardsHigher << " " << c.step;
    }
}

TEST (SeqStepRows, ProbabilityTextsFloorThePercentage)
{
    SeqPanelTest::Plugin plugin;
    StepProb16Panel row;
    row.attachParameters (plugin.state(), "seq_prob", 1.0);

    const std::pair<double, const char*> cases[] =
    {
        { 0.5, "Prob 50%" }, { 1.0, "Prob 100%" }, { 0.999, "Prob 99%" }, { 0.0, "Prob 0%" },
    };

    for (const auto& [value, text] : cases)
    {
        // 0.999 gives 99 rather than 100, so the percentage is floored, not rounded.
        EXPECT_EQ (StepProb16Panel::probabilityText (value), text);
        // The slider's own text must match the static formatter for every case.
        EXPECT_EQ (row.sliders[3].getTextFromValue (value), text);
    }
}

TEST (SeqStepRows, ValuePopupsAppearInTheEditorWhicheverSetUpRunsLast)
{
    SeqPanelTest::Plugin plugin;
    plugin.set ("seq_prob3", 0.25f);

    // One row is shown before its delayed set-up, one after, one is gone by then.
    auto early = std::make_unique<StepProb16Panel>();
    auto late = std::make_unique<StepProb16Panel>();
    auto closed = std::make_unique<StepProb16Panel>();

    for (auto* row : { early.get(), late.get(), closed.get() })
    {
        plugin.editor.addAndMakeVisible (row);
        layOut (*row, SeqPanelTest::columns (6, 58, 14), 14);
        row->attachParameters (plugin.state(), "seq_prob", 1.0);
    }

    // The early row enables popups before its delayed set-up has run. The closed row is destroyed
    // before its delay fires.
    early->enablePopupDisplay();
    closed.reset();

    // A timer started after the rows' delays, and longer, fires after them.
    OneShotDelay afterSetUp;
    bool setUpDone = false;
    afterSetUp.start (1900, [&] { setUpDone = true; });
    // ASSERT stops the test if the loop gives up before the timer fires.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return setUpDone; }));
    late->enablePopupDisplay();

    for (auto* row : { early.get(), late.get() })
    {
        EXPECT_TRUE (row->popupsShowOnHover());

        auto& slider = row->sliders[2];
        // A left-button press is what makes the slider open its value popup.
        slider.mouseDown (mouseAt (slider, { 5.0f, 5.0f }, juce::ModifierKeys::leftButtonModifier, { 5.0f, 5.0f }));
        auto* popup = slider.getCurrentPopupDisplay();
        ASSERT_NE (popup, nullptr);
        // Whichever of enablePopupDisplay and the delayed set-up ran last, the popup must hang in
        // the editor.
        EXPECT_EQ (popup->getParentComponent(), &plugin.editor);
        slider.mouseUp (mouseAt (slider, { 5.0f, 5.0f }));
    }
}

TEST (SeqStepRows, OnlyLockRowsOfAStepPanelMirrorIntoItsLockFlags)
{
    juce::Value step;
    KwVarn2_Step16Panel panel (step);

    const struct { int kind; const char* name; bool mirrors; } cases[] =
    {
        { 3, "Lock", true }, { 0, "Lock", true }, { 2, "Lock", true }, { 1, "Lock", false }, { 3, "OnOff", false },
    };

    for (const auto& c : cases)
    {
        Buttonx16Panel row (c.kind, c.name, "tip");
        panel.addAndMakeVisible (row);
        // The flag is cleared first so a true left over from an earlier case cannot pass a case
        // that expects no mirroring.
        panel.setStepLocked (4, false);

        // A synchronous notification lets any mirroring finish before the check on the next line.
        row.buttons[4].setToggleState (true, juce::sendNotificationSync);
        EXPECT_EQ (panel.isStepLocked (4), c.mirrors) << c.kind << " " << c.name;
        // Detaches the row before it goes out of scope at the end of the iteration.
        panel.removeChildComponent (&row);
    }
}

TEST (SeqOctaveSlider, ValuesSelectACellAndClicksPickOne)
{
    SeqPanelTest::Plugin plugin;
    OctSlider octave;

    // Before the first layout there are no cells and clicks change nothing.
    octave.setRange (-2.0, 2.0);
    // The slider has no size yet, so the press finds no cell and the value stays at its initial 0.
    octave.mouseDown (mouseAt (octave, { 1.0f, 1.0f }));
    EXPECT_EQ (octave.getValue(), 0.0);

    // For these values the cell equals floor(value) + 2 within 0..4; for example 1.7 gives 3 and
    // -0.5 gives 1. Values outside the range end in the outer cells.
    const std::pair<double, int> selections[] = { { 1.7, 3 }, { -0.5, 1 }, { -3.0, 0 }, { 3.0, 4 }, { 0.0, 2 }, { -2.0, 0 } };

    for (const auto& [value, cell] : selections)
    {
        octave.setValue (value, juce::dontSendNotification);
        EXPECT_EQ (octave.selectedCell(), cell) << value;
    }

    // The attachment writes each picked value into seq_oct1, so the plugin value can be checked.
    juce::AudioProcessorValueTreeState::SliderAttachment attachment (plugin.state(), "seq_oct1", octave);
    // A width of 100 over five values gives cells 20 wide: x 5 is cell 0 (-2 octaves), x 79.9 is
    // cell 3 (+1).
    octave.setSize (100, 20);

    const std::pair<float, float> clicks[] = { { 5.0f, -2.0f }, { 50.0f, 0.0f }, { 99.0f, 2.0f }, { 25.0f, -1.0f }, { 79.9f, 1.0f } };

    for (const auto& [x, octaves] : clicks)
    {
        octave.mouseDown (mouseAt (octave, { x, 10.0f }));
        EXPECT_EQ (plugin.value ("seq_oct1"), octaves) << x;
    }

    // A press outside every cell and a drag across the cells change nothing.
    octave.mouseDown (mouseAt (octave, { 50.0f, 25.0f }));
    // The value stays at 1 from the last click, 79.9 → +1, although the drag crosses cell 0.
    octave.mouseDrag (mouseAt (octave, { 5.0f, 10.0f }, juce::ModifierKeys::leftButtonModifier, { 79.9f, 10.0f }));
    EXPECT_EQ (plugin.value ("seq_oct1"), 1.0f);
}

TEST (SeqOctaveSlider, OuterCellsAreDrawnShorter)
{
    OctSlider octave;
    // With no text box, the whole 100 × 20 area holds the cells.
    octave.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    octave.setRange (-2.0, 2.0);
    octave.setValue (0.0);
    octave.setSize (100, 20);
    // Each colour is distinct, so a pixel tells which one was drawn there.
    const juce::Colour background (0xff101010), thumb (0xff00ff00), fill (0xff0000ff), outline (0xffff0000);
    octave.setColour (juce::Slider::backgroundColourId, background);
    octave.setColour (juce::Slider::thumbColourId, thumb);
    octave.setColour (juce::Slider::rotarySliderFillColourId, fill);
    octave.setColour (juce::Slider::rotarySliderOutlineColourId, outline);

    const auto image = GuiKitTest::render (octave);
    auto at = [&] (int x, int y) { return image.getPixelAt (x, y).getARGB(); };

    // Cells 20 wide: the outer ones span y 4..16, the next 2..18, the selected middle one all 20.
    EXPECT_EQ (at (10, 2), background.getARGB());
    EXPECT_EQ (at (10, 10), fill.getARGB());
    // Cell 1 spans y 2..18, so y 3 is inside it.
    EXPECT_EQ (at (30, 3), fill.getARGB());
    // Cell 2 is selected by the value 0, so it is drawn in the thumb colour down to both edges.
    EXPECT_EQ (at (50, 0), thumb.getARGB());
    EXPECT_EQ (at (50, 19), thumb.getARGB());
    // Outer cell 4 ends at y 16, so y 17 shows the background.
    EXPECT_EQ (at (90, 17), background.getARGB());
}

TEST (SeqStepLedRow, LightsTheCellOfTheStepInsideTheCellsOnly)
{
    juce::Value step;
    SeqStepLedRow row (step, SeqStepLedRow::Placement::opaque);
    row.backgroundColour = juce::Colour (0xff303030);
    const auto columns = SeqPanelTest::columns (6, 58, 24);

    // Which cell is lit, by pixel, for a step value given before a layout.
    auto litCells = [&] (const juce::var& value, const juce::Array<juce::Rectangle<int>>& cols)
    {
        step = value;
        row.columnRects = cols;
        row.setBounds (0, 0, 943, 24);
        // Every call uses the same 943 × 24 bounds, and JUCE calls resized only when the size
        // changes, so the new columns are laid out by hand.
        row.resized();
        const auto image = GuiKitTest::render (row);
        std::vector<int> lit;

        for (int i = 0; i < row.ledRects.size(); ++i)
        {
            const auto cell = row.ledRects[i].translated (-row.ledRects[0].getX(), 0);
            // Inside the cell, clear of its outline and its number; the last cell too.
            if (image.getPixelAt (cell.getRight() - 3, cell.getBottom() - 3) != row.backgroundColour)
                lit.push_back (i);
        }

        return lit;
    };

    // -1 and 20 both fall outside steps 0..15 and light nothing.
    EXPECT_EQ (litCells (-1, columns), std::vector<int> {});
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ (litCells (s, columns), std::vector<int> { s });
    EXPECT_EQ (litCells (20, columns), std::vector<int> {});
    // A var holding non-numeric text reads as step 0.
    EXPECT_EQ (litCells ("no number", columns), std::vector<int> { 0 });

    auto eight = columns;
    eight.removeRange (8, 8);
    // Step 10 has no column among the eight, so no cell lights.
    EXPECT_EQ (litCells (10, eight), std::vector<int> {});
    EXPECT_EQ (litCells (7, eight), std::vector<int> { 7 });
}

TEST (SeqStepLedRow, AStepThatArrivesWhileHiddenIsTheOneShownLater)
{
    // A panel in a back tab, or an editor still opening, is not showing when the engine's
    // step moves on; when it comes to front it must show that step, not an older one.
    juce::Value step (3);
    SeqStepLedRow row (step, SeqStepLedRow::Placement::opaque);
    row.backgroundColour = juce::Colour (0xff303030);
    row.columnRects = SeqPanelTest::columns (6, 58, 24);
    row.setBounds (0, 0, 943, 24);
    // The row has no parent, so it stays hidden for the whole test.
    ASSERT_FALSE (row.isShowing());

    auto isLit = [&] (int s)
    {
        const auto image = GuiKitTest::render (row);
        const auto cell = row.ledRects[s].translated (-row.ledRects[0].getX(), 0);
        return image.getPixelAt (cell.getRight() - 3, cell.getBottom() - 3) != row.backgroundColour;
    };
    // The step given at construction is drawn without running the message loop.
    ASSERT_TRUE (isLit (3));

    step = 9;   // the row hears of it through the message queue
    // juce::Value delivers its change to listeners asynchronously, so the loop is polled until
    // cell 9 lights.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return isLit (9); }));
    EXPECT_FALSE (isLit (3));
}

TEST (SeqStepLedRow, OutlinesMarkTheFirstStepOfEachBeat)
{
    juce::Value step (-1);
    SeqStepLedRow row (step, SeqStepLedRow::Placement::opaque);
    // The step is -1, so no LED is lit and only outlines differ between the cells.
    row.colourMode = 1;
    row.updateColourMode();
    row.columnRects = SeqPanelTest::columns (6, 58, 24);
    row.setBounds (0, 0, 943, 24);
    const auto image = GuiKitTest::render (row);

    for (int i = 0; i < 16; ++i)
    {
        const auto cellLeft = row.ledRects[i].getX() - 6;
        // Cells 0, 4, 8 and 12 must carry the outline colour at their left edge, and no others.
        const bool outlined = image.getPixelAt (cellLeft, 12) == row.ledOutlineColour;
        EXPECT_EQ (outlined, i % 4 == 0) << i;
        // Cell 1 starts at the row's left edge, each further one 59 pixels on.
        EXPECT_EQ (cellLeft, 59 * i);
    }
}
