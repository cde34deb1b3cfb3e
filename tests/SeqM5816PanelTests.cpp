/*
 * Tests the M5816 sequencer panel against a plug-in rig: its exact layout at 1000 by 500 and at
 * tiny sizes, the LED that lights over the played step, the step-action helpers and blocks, the
 * popup step-action editor, the step shifts and the per-row randomise and initialise buttons. Most
 * tests build a PanelRig, set step parameters through rig.plugin.set with IDs such as
 * "m5816_scount2" or "m5816_step2_subonoff1", and then inspect the panel's child components or a
 * rendered image. Values are read back through rig.rows and rig.plugin.row, so the shift and
 * randomise checks compare whole sixteen-step rows before and after a click.
 */
#include <gtest/gtest.h>
#include "tests/SeqPanelTestSupport.h"
#include "gui/seq/KwVarn2_M5816Panel.h"
#include "gui/seq/StepActPopupWndw.h"

#include <set>

using SeqPanelTest::mouseAt;
using SeqPanelTest::PanelRig;
using R = juce::Rectangle<int>;

namespace
{
    // Every per-step parameter stem of the panel. The same list goes to fillPattern and to
    // rig.rows, so a stem missing here is neither seeded nor compared by the shift and randomise
    // tests. A '#' marks where the step number sits inside the ID, as the tests address
    // "m5816_step2_subconnect1".
    const std::initializer_list<const char*> m5816Stems =
    {
        "m5816_pitch", "m5816_pitch#_modsrc1", "m5816_pitch#_moddep1", "m5816_pitch#_modsrc2", "m5816_pitch#_moddep2",
        "m5816_oct", "m5816_oct#_modsrc1", "m5816_oct#_moddep1", "m5816_velo", "m5816_velo#_modsrc1", "m5816_velo#_moddep1",
        "m5816_gate", "m5816_gate#_modsrc1", "m5816_gate#_moddep1", "m5816_scount", "m5816_step#_subonoff1",
        "m5816_step#_subonoff2", "m5816_step#_subonoff3", "m5816_step#_subonoff4", "m5816_step#_subconnect1",
        "m5816_step#_subconnect2", "m5816_step#_subconnect3", "m5816_sld", "m5816_skip", "m5816_on", "m5816_prob",
    };

    // The IDs of the parameters whose changes reached the processor's listeners, as a
    // host hears of them.
    struct HostEar : juce::AudioProcessorListener
    {
        // Registers in the constructor and unregisters in the destructor, so an ear must not
        // outlive its processor; the randomise test keeps each ear inside one loop pass.
        explicit HostEar (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
        ~HostEar() override { processor.removeListener (this); }

        // index is the parameter's position in getParameters(). Parameters without an ID fail the
        // cast and are ignored, and the set keeps each ID once, so a count of it is always 0 or 1.
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
        {
            if (auto* p = dynamic_cast<juce::AudioProcessorParameterWithID*> (processor.getParameters()[index]))
                heard.insert (p->paramID);
        }

        // Declared only because the listener interface requires it; processor-wide changes are not
        // recorded.
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        juce::AudioProcessor& processor;
        std::set<juce::String> heard;
    };

    // Maps c's own bounds into the panel's coordinates, so the result is c's left edge as the
    // panel sees it, however deeply c is nested. Example: pitch knob 2 sits at x 124 inside a
    // pitch area at x 38, giving 162.
    int xIn (juce::Component& panel, juce::Component& c)
    {
        return panel.getLocalArea (&c, c.getLocalBounds()).getX();
    }
}

// Pins every area at 1000 by 500. Steps are 59 px apart (a 58 px column plus a 1 px gap), starting
// 6 px into the 956 px wide rows, which begin right of the 37 px strip.
TEST (SeqM5816Panel, LayoutOfTheWorkedSize)
{
    juce::Value step;
    KwVarn2_M5816Panel panel (step);
    panel.setBounds (0, 0, 1000, 500);

    EXPECT_EQ (panel.stripArea, R (1, 1, 37, 493));
    EXPECT_EQ (panel.ledArea, R (44, 2, 943, 24));
    EXPECT_EQ (panel.columnRects[0], R (6, 0, 58, 467));
    EXPECT_EQ (panel.pitchArea, R (38, 27, 956, 149));
    EXPECT_EQ (panel.octaveRow.getBounds(), R (38, 184, 956, 26));
    EXPECT_EQ (panel.velocityRow.getBounds(), R (38, 218, 956, 26));
    EXPECT_EQ (panel.gateRow.getBounds(), R (38, 252, 956, 26));
    EXPECT_EQ (panel.stepActionRow.getBounds(), R (38, 284, 956, 48));
    EXPECT_EQ (panel.slideRow.getBounds(), R (38, 345, 956, 28));
    EXPECT_EQ (panel.skipRow.getBounds(), R (38, 381, 956, 28));
    EXPECT_EQ (panel.onOffRow.getBounds(), R (38, 417, 956, 28));
    EXPECT_EQ (panel.probabilityRow.getBounds(), R (38, 453, 956, 11));
    EXPECT_EQ (panel.lockRow.getBounds(), R (38, 472, 956, 22));

    // Inside the rows: a pitch knob over its note name, a step action block.
    EXPECT_EQ (panel.pitchRow.pitchKnobs[2].getBounds(), R (6 + 2 * 59, 8, 58, 74));
    EXPECT_EQ (panel.pitchRow.pitchLabels[2].getBounds(), R (7 + 2 * 59, 83, 56, 66));
    EXPECT_EQ (panel.stepActionRow.units[2].getBounds(), R (7 + 2 * 59, 0, 56, 48));
    // The popup editor takes these sizes; the editor test sizes its window with them and the click
    // test expects the opened window to match.
    EXPECT_EQ (panel.stepActionRow.units[2].editorWidth, 168);
    EXPECT_EQ (panel.stepActionRow.units[2].editorHeight, 134);

    // The strip: five R buttons beside the upper rows, four lower ones beside the rest,
    // the arrows on top.
    const R strip[] = { { 3, 64, 31, 29 }, { 3, 179, 31, 29 }, { 3, 216, 31, 29 }, { 3, 252, 31, 29 }, { 3, 303, 31, 29 },
                        { 3, 345, 31, 23 }, { 3, 378, 31, 23 }, { 3, 411, 31, 23 }, { 3, 444, 31, 23 } };
    // The nine row buttons line up with the randomise cases: 0 pitch, 1 octave, 2 velocity, 3
    // gate, 4 step action, 5 slide, 6 skip, 7 on/off, 8 probability.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ (panel.strip.rowButtons[k].getBounds(), strip[k]) << k;
    EXPECT_EQ (panel.strip.arrowButtons[0].getBounds(), R (3, 11, 15, 25));
    EXPECT_EQ (panel.strip.arrowButtons[1].getBounds(), R (18, 11, 16, 25));

    // Every row's step widgets and the LED cells stand on the same sixteen x positions.
    for (int i = 0; i < 16; ++i)
    {
        // Step 0 lands at 44 and step 15 at 38 + 6 + 59 * 15 = 929.
        const int x = 38 + 6 + 59 * i;
        EXPECT_EQ (xIn (panel, panel.pitchRow.pitchKnobs[i]), x);
        EXPECT_EQ (xIn (panel, *panel.velocityRow.boxes[i]), x);
        EXPECT_EQ (xIn (panel, panel.skipRow.buttons[i]), x);
        EXPECT_EQ (xIn (panel, panel.lockRow.buttons[i]), x);
        // Step-action blocks keep the same 1 px inset as the pitch labels.
        EXPECT_EQ (xIn (panel, panel.stepActionRow.units[i]), x + 1);
        // Only the spacing of the LED cells from the first one is compared, so the LED row itself
        // must start at the first column's x of 44, which matches ledArea.
        EXPECT_EQ (panel.ledRow.getX() + panel.ledRow.ledRects[i].getX() - panel.ledRow.ledRects[0].getX(), x);
    }

    // Tiny sizes give empty rows, never negative ones.
    for (auto size : { R (0, 0, 2, 2), R (0, 0, 40, 9) })
    {
        // 2 by 2 leaves no room even for the strip, and 40 by 9 leaves 3 px for the steps and less
        // height than the LED row; the layout must clamp such sizes to zero.
        panel.setBounds (size);
        for (auto* child : panel.getChildren())
            EXPECT_TRUE (child->getWidth() >= 0 && child->getHeight() >= 0);
    }
}

TEST (SeqM5816Panel, TheLedOverTheColumnOfThePlayedStepLights)
{
    PanelRig<KwVarn2_M5816Panel> rig (1000, 500);
    auto& leds = rig.panel.ledRow;

    // The cells lit for a step value that a layout reads.
    auto litAt = [&] (int stepValue)
    {
        // The LED row reads the step value during layout, so resized is called before rendering;
        // without it the image would still show the previous step.
        rig.stepDisplay = stepValue;
        leds.resized();
        const auto image = GuiKitTest::render (leds);
        std::vector<int> lit;

        for (int i = 0; i < 16; ++i)
        {
            // Shifts the cells so the first starts at x 0 of the rendered image, the same offset
            // the layout test removes.
            const auto cell = leds.ledRects[i].translated (-leds.ledRects[0].getX(), 0);
            // Samples 3 px in from the bottom-right corner, inside the cell; any colour other than
            // the background counts as lit.
            if (image.getPixelAt (cell.getRight() - 3, cell.getBottom() - 3) != leds.backgroundColour)
                lit.push_back (xIn (rig.panel, leds) + cell.getX());
        }

        return lit;
    };

    // -1 means no step is playing. 16 and 1000 must light nothing, neither clamped to step 15 nor
    // wrapped to step 0.
    EXPECT_EQ (litAt (-1), std::vector<int> {});
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ (litAt (s), std::vector<int> { xIn (rig.panel, rig.panel.pitchRow.pitchKnobs[s]) }) << s;
    EXPECT_EQ (litAt (16), std::vector<int> {});
    EXPECT_EQ (litAt (1000), std::vector<int> {});
}

// The seven menu items give 4, 3, 2, 1, 2, 3, 4 sub-steps, so "/4" and "x4" both draw four boxes.
TEST (SeqM5816StepAction, CountsTextsAndSubStepBoxes)
{
    using namespace M5816StepAction;

    // Indexed by the menu's item ID; IDs outside 1..7 count as the first item.
    const std::pair<int, int> counts[] = { { 1, 4 }, { 2, 3 }, { 3, 2 }, { 4, 1 }, { 5, 2 }, { 6, 3 }, { 7, 4 },
                                           { 0, 4 }, { 8, 4 }, { -1, 4 }, { 1000, 4 } };
    for (auto [id, count] : counts)
        EXPECT_EQ (countForId (id), count) << id;

    const char* texts[] = { "Count /4", "Count /3", "Count /2", "Count x1", "Count x2", "Count x3", "Count x4" };
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ (countText (id), texts[id - 1]);
    // Out-of-range IDs fall back to the first item's text, matching countForId's fallback.
    EXPECT_EQ (countText (0), "Count /4");

    // Boxes 10 wide, 5 apart; each expected box as first sub-step, last sub-step, filled.
    struct Case { int count; std::array<bool, 4> on; std::array<bool, 3> tied; std::vector<std::array<int, 3>> boxes; };
    // Worked case three: count 3, only sub-step 0 on and tied to 1, so sub-steps 0 and 1 merge
    // into one filled box and sub-step 2 stands alone and empty. In the fifth case every tie
    // holds, so all four sub-steps make one box.
    const Case cases[] =
    {
        { 1, { false, false, false, false }, { true, true, true }, { { 0, 0, 1 } } },                  // "x1": always filled
        { 3, { true, false, true, false }, { false, false, false }, { { 0, 0, 1 }, { 1, 1, 0 }, { 2, 2, 1 } } },
        { 3, { true, false, false, false }, { true, false, false }, { { 0, 1, 1 }, { 2, 2, 0 } } },    // "/3" tie 1
        { 3, { false, true, true, false }, { true, false, true }, { { 0, 1, 0 }, { 2, 2, 1 } } },      // tie 3 is past the end
        { 4, { true, true, false, true }, { true, true, true }, { { 0, 3, 1 } } },
        { 4, { false, true, true, true }, { false, true, false }, { { 0, 0, 0 }, { 1, 2, 1 }, { 3, 3, 1 } } },
        { 2, { false, true, false, false }, { false, true, true }, { { 0, 0, 0 }, { 1, 1, 1 } } },
    };

    for (const auto& c : cases)
    {
        juce::Array<juce::Rectangle<double>> subSteps;
        // Sub-steps are 10 wide at a 15 px pitch. A merged box from first to last therefore spans
        // 15 * (last - first) + 10, covering the gaps; sub-steps 0 to 1 give 25.
        for (int j = 0; j < c.count; ++j)
            subSteps.add ({ 15.0 * j, 2.0, 10.0, 6.0 });

        const auto boxes = groupSubSteps (subSteps, c.on, c.tied);
        ASSERT_EQ (boxes.size(), c.boxes.size()) << c.count;

        for (size_t b = 0; b < boxes.size(); ++b)
        {
            const auto [first, last, on] = c.boxes[b];
            EXPECT_EQ (boxes[b].area, juce::Rectangle<double> (15.0 * first, 2.0, 15.0 * (last - first) + 10.0, 6.0)) << c.count << " " << b;
            EXPECT_EQ (boxes[b].on, on == 1) << c.count << " " << b;
        }
    }
}

TEST (SeqM5816StepAction, BlocksDrawTheStepsActionFromItsParameters)
{
    PanelRig<KwVarn2_M5816Panel> rig (1000, 500);
    auto& plugin = rig.plugin;

    // Filled, outlined or background in the middle of sub-step box j of a block, and
    // between boxes j and j + 1.
    auto middle = [] (M5816Seq_StepActUnit& unit, int j)
    {
        unit.refresh();
        const auto c = unit.subStepBoxes[j].getCentre().toInt();
        return unit.boxImage.getPixelAt (c.x, c.y) == unit.backgroundColour ? 0 : 1;
    };
    // Does not refresh, so it must follow a middle call on the same unit to see the current
    // parameters, as every use below does.
    auto between = [] (M5816Seq_StepActUnit& unit, int j)
    {
        const auto& a = unit.subStepBoxes.getReference (j);
        const auto& b = unit.subStepBoxes.getReference (j + 1);
        // The midpoint of the gap between two boxes is drawn only when a tie has merged them into
        // one box.
        const int x = (int) ((a.getRight() + b.getX()) / 2), y = (int) a.getCentreY();
        return unit.boxImage.getPixelAt (x, y) == unit.backgroundColour ? 0 : 1;
    };

    // Step 1 at "x1" with its first sub-step off: still one filled box.
    plugin.set ("m5816_scount1", 3.0f);
    plugin.set ("m5816_step1_subonoff1", 0.0f);
    auto& x1 = rig.panel.stepActionRow.units[0];
    EXPECT_EQ (middle (x1, 0), 1);
    EXPECT_EQ (x1.subStepBoxes.size(), 1);

    // Step 2 at "/3": sub-step 1 on and tied to sub-step 2 (off), sub-step 3 off.
    plugin.set ("m5816_scount2", 1.0f);
    plugin.set ("m5816_step2_subonoff1", 1.0f);
    plugin.set ("m5816_step2_subonoff2", 0.0f);
    plugin.set ("m5816_step2_subonoff3", 0.0f);
    plugin.set ("m5816_step2_subconnect1", 1.0f);
    plugin.set ("m5816_step2_subconnect2", 0.0f);
    auto& thirds = rig.panel.stepActionRow.units[1];
    EXPECT_EQ (middle (thirds, 0), 1);
    EXPECT_EQ (thirds.subStepBoxes.size(), 3);
    EXPECT_EQ (middle (thirds, 1), 1);
    // Sub-steps 1 and 2 are tied into one filled box, so the gap between them is drawn even though
    // sub-step 2 is off.
    EXPECT_EQ (between (thirds, 0), 1);
    EXPECT_EQ (middle (thirds, 2), 0);
    EXPECT_EQ (between (thirds, 1), 0);

    // A tie past the last sub-step changes nothing; switching sub-step 3 on fills it.
    plugin.set ("m5816_step2_subconnect3", 1.0f);
    plugin.set ("m5816_step2_subonoff3", 1.0f);
    // subconnect3 would tie sub-step 3 to a fourth sub-step that "/3" lacks, so the gap between
    // sub-steps 2 and 3 stays empty.
    EXPECT_EQ (middle (thirds, 2), 1);
    EXPECT_EQ (between (thirds, 1), 0);

    // A parameter change redraws the block on its own a moment later.
    plugin.set ("m5816_scount3", 0.0f);
    // No refresh is called here; the block updates from the parameter change by itself, so the
    // test pumps the message loop until four boxes appear.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.panel.stepActionRow.units[2].subStepBoxes.size() == 4; }));
}

TEST (SeqM5816StepAction, TheEditorShowsTheTogglesOfItsCountAndWritesTheParameters)
{
    PanelRig<KwVarn2_M5816Panel> rig (1000, 500);
    auto& unit = rig.panel.stepActionRow.units[4];
    rig.plugin.set ("m5816_scount5", 1.0f);

    StepActPopupWndw window (0, &unit);
    // The step index is zero-based, so 4 binds the window to the "m5816_step5_..." and
    // "m5816_scount5" parameters.
    window.attachParameters (rig.plugin.state(), 4);
    window.setSize (unit.editorWidth, unit.editorHeight);

    EXPECT_EQ (window.countLabel.getBounds(), R (16, 11, 75, 23));
    EXPECT_EQ (window.closeButton.getBounds(), R (141, 2, 25, 25));
    EXPECT_EQ (window.countBox.getBounds(), R (101, 10, 29, 25));
    EXPECT_EQ (window.boxStrip, R (16, 48, 134, 6));

    // "/3": three boxes, an on/off toggle under each, a tie toggle between neighbours.
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ (window.subStepButtons[j].isVisible(), j < 3) << j;
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ (window.tieButtons[j].isVisible(), j < 2) << j;
    // Three 40 px boxes with two 7 px gaps fill the 134 px strip, so box j starts at 16 + 47 * j;
    // box 1 starts at 63.
    EXPECT_EQ (window.subStepBoxes[1], juce::Rectangle<double> (63, 48, 40, 6));
    EXPECT_EQ (window.subStepButtons[1].getBounds(), R (63, 68, 40, 24));
    // The tie toggle starts under the centre of box 1, at 63 + 40 / 2 = 83.
    EXPECT_EQ (window.tieButtons[1].getBounds(), R (83, 100, 40, 19));

    // The editor's toggles write the step's parameters, and the block follows.
    window.tieButtons[1].triggerClick();
    // The click's parameter write is posted, so posted messages must be dispatched before the
    // value is read back.
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    EXPECT_EQ (rig.plugin.value ("m5816_step5_subconnect2"), 1.0f);
    // The block's own tie toggle follows the parameter, showing that the editor writes through the
    // parameter and not into the block.
    EXPECT_TRUE (unit.tieButtons[1].getToggleState());

    // "x1": one box, 80 % of the strip, and no toggles.
    window.countBox.setSelectedId (4, juce::sendNotificationSync);
    // Re-lays the editor for the new count before its boxes and toggles are checked.
    window.layoutEditor();
    EXPECT_EQ (rig.plugin.value ("m5816_scount5"), 3.0f);
    ASSERT_EQ (window.subStepBoxes.size(), 1);
    // 80 % of 134 is 107.2, centred from 16 + 13.4; the expected x of 29 and width of 108 are
    // these edges snapped to whole pixels.
    EXPECT_EQ (window.subStepBoxes[0], juce::Rectangle<double> (29, 48, 108, 6));
    for (auto& b : window.subStepButtons)
        EXPECT_FALSE (b.isVisible());
    for (auto& b : window.tieButtons)
        EXPECT_FALSE (b.isVisible());
}

TEST (SeqM5816StepAction, AClickOpensTheEditorBesideTheBlockOnlyInsideAnEditor)
{
    PanelRig<KwVarn2_M5816Panel> rig (1000, 500);
    auto& unit = rig.panel.stepActionRow.units[3];

    // Only the editor's direct children are searched, so the editor must be hosted in a CallOutBox
    // that is a child of the editor.
    auto openEditors = [&]
    {
        std::vector<juce::CallOutBox*> boxes;
        for (auto* child : rig.plugin.editor.getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
                boxes.push_back (box);
        return boxes;
    };

    unit.mouseDown (mouseAt (unit, { 5.0f, 5.0f }));
    auto boxes = openEditors();
    ASSERT_EQ (boxes.size(), 1u);
    // The popup window is the call-out box's first child.
    auto* window = dynamic_cast<StepActPopupWndw*> (boxes[0]->getChildComponent (0));
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getWidth(), unit.editorWidth);
    EXPECT_EQ (window->getHeight(), unit.editorHeight);

    // Its close button closes it.
    window->closeButton.triggerClick();
    // Closing takes effect later, so the loop runs until no call-out box remains.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return openEditors().empty(); }));

    // Outside an editor a click opens nothing.
    juce::Value step;
    // This panel has no parent editor; the click must open nothing, and the check looks at the
    // rig's editor, which now has no box open.
    KwVarn2_M5816Panel alone (step);
    alone.attachParameters (rig.plugin.state());
    alone.setBounds (0, 0, 1000, 500);
    alone.stepActionRow.units[0].mouseDown (mouseAt (alone.stepActionRow.units[0], { 5.0f, 5.0f }));
    EXPECT_TRUE (openEditors().empty());
}

TEST (SeqM5816Panel, ShiftsMoveEveryRowAndSixteenRestoreThePattern)
{
    PanelRig<KwVarn2_M5816Panel> rig (1000, 500);
    SeqPanelTest::fillPattern (rig.plugin, m5816Stems);
    const auto before = rig.rows (m5816Stems);
    // Locks steps 16 and 4; the checks below expect them to move with the pattern.
    rig.panel.lockRow.buttons[15].setToggleState (true, juce::sendNotificationSync);
    rig.panel.lockRow.buttons[3].setToggleState (true, juce::sendNotificationSync);

    // One step right moves every row, the step actions and the locks included.
    rig.panel.strip.arrowButtons[1].triggerClick();
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    SeqPanelTest::expectShifted (before, rig.rows (m5816Stems), true, [] (const juce::String&) { return false; });

    std::vector<bool> locks (16, false);
    // One step right wraps step index 15 to 0 and moves index 3 to 4.
    locks[0] = locks[4] = true;
    EXPECT_EQ (SeqPanelTest::lockFlags (rig.panel), locks);
    EXPECT_TRUE (rig.panel.lockRow.buttons[0].getToggleState());

    // Fifteen more right shifts make sixteen in all, which wraps every row back to its start.
    for (int i = 0; i < 15; ++i)
        rig.panel.shiftSteps (true);
    EXPECT_EQ (rig.rows (m5816Stems), before);

    // Sixteen to the left restore too, and left then right changes nothing.
    for (int i = 0; i < 16; ++i)
        rig.panel.shiftSteps (false);
    EXPECT_EQ (rig.rows (m5816Stems), before);

    rig.panel.strip.arrowButtons[0].triggerClick();
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    SeqPanelTest::expectShifted (before, rig.rows (m5816Stems), false, [] (const juce::String&) { return false; });
    rig.panel.shiftSteps (true);
    EXPECT_EQ (rig.rows (m5816Stems), before);
    // One left shift followed by one right shift returns the locks to steps 16 and 4.
    locks.assign (16, false);
    locks[15] = locks[3] = true;
    EXPECT_EQ (SeqPanelTest::lockFlags (rig.panel), locks);
}

TEST (SeqM5816Panel, RandomiseWritesThroughTheParametersAndKeepsLockedSteps)
{
    // row picks a strip button; rows lists the stems that button owns with the plain value a right
    // click initialises them to.
    struct Case { int row; std::vector<std::pair<const char*, float>> rows; };
    const Case cases[] =
    {
        { 0, { { "m5816_pitch", 0.0f } } },
        { 1, { { "m5816_oct", 0.0f } } },
        { 2, { { "m5816_velo", 0.625f } } },
        { 3, { { "m5816_gate", 0.5f } } },
        { 4, { { "m5816_scount", 3.0f }, { "m5816_step#_subonoff1", 1.0f }, { "m5816_step#_subonoff4", 1.0f },
               { "m5816_step#_subconnect1", 0.0f }, { "m5816_step#_subconnect3", 0.0f } } },
        { 5, { { "m5816_sld", 0.0f } } },
        { 6, { { "m5816_skip", 0.0f } } },
        { 7, { { "m5816_on", 1.0f } } },
        { 8, { { "m5816_prob", 1.0f } } },
    };

    // The lock toggles name no parameter: they stay in the panel.
    {
        SeqPanelTest::Plugin plugin;
        EXPECT_EQ (plugin.state().getParameter ("m5816_lock1"), nullptr);
    }

    for (const auto& c : cases)
    {
        PanelRig<KwVarn2_M5816Panel> rig (1000, 500);
        SeqPanelTest::fillPattern (rig.plugin, m5816Stems);
        // Locks step indices 2 and 9, which both clicks must leave unchanged.
        rig.panel.lockRow.buttons[2].setToggleState (true, juce::sendNotificationSync);
        rig.panel.lockRow.buttons[9].setToggleState (true, juce::sendNotificationSync);
        auto& button = rig.panel.strip.rowButtons[c.row];

        const auto before = rig.rows (m5816Stems);
        HostEar ear (rig.plugin.processor);
        // A left click randomises the row's unlocked steps.
        button.mouseDown (mouseAt (button, { 2.0f, 2.0f }));
        auto after = rig.rows (m5816Stems);

        std::set<juce::String> ownRows;
        int changed = 0;

        for (const auto& [stem, initial] : c.rows)
        {
            ownRows.insert (stem);
            const auto& range = rig.plugin.state().getParameter (SeqPanelTest::Plugin::stepId (stem, 1))->getNormalisableRange();

            for (int i = 0; i < 16; ++i)
            {
                const float v = after[stem][(size_t) i];
                // Each random value must already be a legal, snapped value inside the parameter's
                // range.
                EXPECT_EQ (v, range.snapToLegalValue (v)) << stem << i;
                EXPECT_TRUE (v >= range.start && v <= range.end) << stem << i;

                if (v != before.at (stem)[(size_t) i])
                {
                    ++changed;
                    // Every changed value must have reached the processor's listeners, showing
                    // that the write went through the parameter.
                    EXPECT_EQ (ear.heard.count (SeqPanelTest::Plugin::stepId (stem, i + 1)), 1u) << stem << i;
                }
            }

            EXPECT_EQ (after[stem][2], before.at (stem)[2]) << stem;
            EXPECT_EQ (after[stem][9], before.at (stem)[9]) << stem;
        }

        // Requires at least five changed values per row, so a button that writes nothing, or
        // writes values equal to the old ones, fails.
        EXPECT_GE (changed, 5) << c.row;

        for (const auto& [stem, values] : before)
        {
            const bool own = ownRows.count (stem) > 0 || (c.row == 4 && stem.startsWith ("m5816_step"));
            // Any stem the button does not own must be left exactly as it was.
            EXPECT_TRUE (own || after[stem] == values) << c.row << " touched " << stem;
        }

        // A right click initialises every unlocked step.
        button.mouseDown (mouseAt (button, { 2.0f, 2.0f }, juce::ModifierKeys::rightButtonModifier));

        for (const auto& [stem, initial] : c.rows)
        {
            const auto& range = rig.plugin.state().getParameter (SeqPanelTest::Plugin::stepId (stem, 1))->getNormalisableRange();
            const auto values = rig.plugin.row (stem);

            // Locked steps keep their randomised values; every other step gets the snapped initial
            // value.
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ (values[(size_t) i], i == 2 || i == 9 ? after[stem][(size_t) i] : range.snapToLegalValue (initial))
                    << stem << i;
        }
    }
}

TEST (SeqM5816Panel, PitchNamesFollowTheirKnobs)
{
    PanelRig<KwVarn2_M5816Panel> rig (1000, 500);
    // Names follow the pitch modulo 12, so 12 names C again, as 0 does.
    const std::pair<float, const char*> cases[] = { { 0.0f, "C" }, { 4.0f, "E" }, { 11.0f, "B" }, { 12.0f, "C" }, { 7.0f, "G" } };

    for (auto [pitch, name] : cases)
    {
        rig.plugin.set ("m5816_pitch6", pitch);
        EXPECT_EQ (rig.panel.pitchRow.pitchLabels[5].getText(), name) << pitch;
    }
}
