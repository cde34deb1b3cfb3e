/*
 * Tests the modulation area on its own, outside the editor. A fixture builds the area over a test
 * rig's UI state tree and published unit values, binds it to the rig's parameters and puts it on
 * screen. The tests check worked layouts and their empty sizes, tiles following their on/off
 * parameters, and the poll that copies published values into the signal bars. They also cover
 * macro buttons and knobs writing their parameters, button modes kept in the state tree and the
 * plugin state, and the drag handles' descriptions as a modulation slot reads them.
 */
#include <gtest/gtest.h>
#include "tests/ModPanelTestRig.h"
#include "tests/MessageLoop.h"
#include "gui/kit/FxModKnob.h"
#include "gui/mod/KwVarn2_ModMainPanel.h"

namespace
{
using Rect = juce::Rectangle<int>;

// Each test gets a fresh rig and area, so changes to parameters or modes in one test never reach
// another.
struct ModArea : public ::testing::Test
{
    // The initialiser reads the rig's processor, so it relies on rig being declared before area;
    // members are built in declaration order, and swapping the two fields would hand the area an
    // unbuilt tree.
    ModArea() : area (rig.processor.uiStateTree, rig.processor.modUnitDisplayValues)
    {
        // The binding the sequencer-mode panel performs, in its order.
        for (auto& tile : area.unitTiles)
            tile.attachParameters (rig.state());
        area.macroKnobPanel.attachParameters (rig.state());
        area.macroButtonPanel.attachParameters (rig.state());
        // The layout test's rectangles are worked for this 1140 by 100 size, and the timer tests
        // expect the area to be polling once it is shown.
        rig.show (area, 1140, 100);
    }

    // Button index i, from 0 to 3, writes parameter mod_macro(i+5) and stores its mode under
    // macrobutton_mode(i+1); for example, index 1 maps to mod_macro6 and macrobutton_mode2.
    MomentaryButton& macroButton (int i) { return area.macroButtonPanel.buttonUnits[i].button; }

    ModPanelTest::Rig rig;
    KwVarn2_ModMainPanel area;
};

// The position is left default; the slot tests read only the description, and strings that no
// handle produces are sent with a null source.
juce::DragAndDropTarget::SourceDetails dragOf (const juce::var& description, juce::Component* source = nullptr)
{
    return { description, source, {} };
}
} // namespace

TEST_F (ModArea, WorkedLayoutsOfTheAreaTilesAndMacroRows)
{
    // The tiles are 113 wide on a 121 step, so each gap is 8: 1, 122, 243, 364. A 1-pixel margin
    // at the top and bottom leaves a height of 98 out of 100.
    EXPECT_EQ (area.unitTiles[0].getBounds(), Rect (1, 1, 113, 98));
    EXPECT_EQ (area.unitTiles[1].getBounds(), Rect (122, 1, 113, 98));
    EXPECT_EQ (area.unitTiles[2].getBounds(), Rect (243, 1, 113, 98));
    EXPECT_EQ (area.unitTiles[3].getBounds(), Rect (364, 1, 113, 98));
    // 364 + 113 + 8 = 485 starts the knob panel, and 485 + 360 + 6 = 851 starts the button panel.
    // Its width of 289 ends exactly at 1140.
    EXPECT_EQ (area.macroKnobPanel.getBounds(), Rect (485, 1, 360, 98));
    EXPECT_EQ (area.macroButtonPanel.getBounds(), Rect (851, 1, 289, 98));

    auto& tile = area.unitTiles[1];
    // Child rectangles are relative to their tile.
    EXPECT_EQ (tile.powerButton.getBounds(), Rect (5, 5, 32, 32));
    EXPECT_EQ (tile.signalDisplay.getBounds(), Rect (47, 16, 59, 20));
    EXPECT_EQ (tile.windowButton.getBounds(), Rect (12, 53, 32, 32));
    EXPECT_EQ (tile.dragSource.getBounds(), Rect (68, 53, 33, 32));

    // Knob units step by 83 with a width of 82, and button units step by 67 with a width of 66.
    const Rect knobUnits[] = { { 14, 13, 82, 79 }, { 97, 13, 82, 79 }, { 180, 13, 82, 79 }, { 263, 13, 82, 79 } };
    const Rect buttonUnits[] = { { 11, 12, 66, 80 }, { 78, 12, 66, 80 }, { 145, 12, 66, 80 }, { 212, 12, 66, 80 } };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (area.macroKnobPanel.knobUnits[i].getBounds(), knobUnits[i]) << i;
        EXPECT_EQ (area.macroButtonPanel.buttonUnits[i].getBounds(), buttonUnits[i]) << i;
    }

    auto& knobUnit = area.macroKnobPanel.knobUnits[2];
    // The knob and its drag strip split the unit's 82 width into 59 + 23.
    EXPECT_EQ (knobUnit.knob.getBounds(), Rect (0, 0, 59, 79));
    EXPECT_EQ (knobUnit.dragSource.getBounds(), Rect (59, 0, 23, 79));

    auto& buttonUnit = area.macroButtonPanel.buttonUnits[3];
    EXPECT_EQ (buttonUnit.button.getBounds(), Rect (1, 0, 38, 48));
    EXPECT_EQ (buttonUnit.dragSource.getBounds(), Rect (41, 4, 22, 40));
    EXPECT_EQ (buttonUnit.label.getBounds(), Rect (1, 54, 64, 26));
}

TEST_F (ModArea, EmptySizesGiveEmptyChildrenNeverNegativeOnes)
{
    // A zero width collapses the tiles to width 0 at x 0 but keeps the 1-pixel vertical margin.
    area.setSize (0, 100);
    for (auto& tile : area.unitTiles)
        EXPECT_EQ (tile.getBounds(), Rect (0, 1, 0, 98));
    EXPECT_EQ (area.macroKnobPanel.getWidth(), 0);
    EXPECT_EQ (area.macroButtonPanel.getWidth(), 0);

    // A zero height drops the margin, giving y 0 and height 0 rather than a negative height.
    area.setSize (1140, 0);
    for (auto& tile : area.unitTiles)
    {
        EXPECT_EQ (tile.getY(), 0);
        EXPECT_EQ (tile.getHeight(), 0);
    }
    EXPECT_EQ (area.macroKnobPanel.getHeight(), 0);

    KwVarn2_ModUnitPanel tile (0);
    // The tile is laid out at full size first, so the checks below see children shrunk from real
    // bounds.
    tile.setSize (113, 98);
    tile.setSize (0, 0);
    EXPECT_EQ (tile.powerButton.getBounds(), Rect (1, 1, 0, 0));
    EXPECT_TRUE (tile.signalDisplay.getBounds().isEmpty());
    EXPECT_TRUE (tile.windowButton.getBounds().isEmpty());
    // The tile image keeps a 1 by 1 size even when the tile is empty.
    EXPECT_EQ (tile.tileImage.getBounds(), Rect (0, 0, 1, 1));
}

TEST_F (ModArea, TilesShowTheirContentOnlyWhileTheirUnitIsOn)
{
    auto contentVisible = [] (KwVarn2_ModUnitPanel& tile)
    {
        // The display, drag handle and window button must always share one visibility; the lambda
        // asserts that and returns it.
        const bool d = tile.signalDisplay.isVisible(), s = tile.dragSource.isVisible(), w = tile.windowButton.isVisible();
        EXPECT_TRUE (d == s && s == w);
        return d;
    };

    // The parameter list that stored states hold: unit 1 on, units 2 to 4 off.
    EXPECT_TRUE (contentVisible (area.unitTiles[0]));
    for (int u = 1; u < 4; ++u)
        EXPECT_FALSE (contentVisible (area.unitTiles[u])) << u;

    for (int u = 0; u < 4; ++u)
    {
        const auto id = "mod_unit" + juce::String (u + 1) + "_onoff";
        auto& tile = area.unitTiles[u];

        // A value set by the host shows the content at once, with no message loop needed.
        rig.setFromHost (id, 1.0f);
        EXPECT_TRUE (contentVisible (tile)) << u;

        tile.powerButton.triggerClick();   // delivered as a message
        // The click reaches the parameter only through the message loop, so the test runs the loop
        // until the value reads 0.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.value (id) == 0.0f; })) << u;
        EXPECT_FALSE (contentVisible (tile)) << u;
        // The power button stays visible, so a switched-off unit can be switched back on.
        EXPECT_TRUE (tile.powerButton.isVisible());
    }
}

TEST_F (ModArea, SignalBarsShowThePublishedValuesWhileTheAreaIsOnScreen)
{
    for (int u = 0; u < 4; ++u)
        rig.processor.modUnitDisplayValues[u].store (0.25f * (float) (u + 1));

    ASSERT_TRUE (area.isTimerRunning (KwVarn2_ModMainPanel::pollTimer));
    // The callback is invoked directly instead of waiting for the timer to fire.
    area.timerCallback (KwVarn2_ModMainPanel::pollTimer);

    for (int u = 0; u < 4; ++u)
    {
        auto& display = area.unitTiles[u].signalDisplay;
        EXPECT_FLOAT_EQ (display.getDisplayValue(), 0.25f * (float) (u + 1));

        // The bar covers the value's share of the width, the rest shows the background.
        const auto image = display.getDisplayImage();
        const auto bar = area.unitTiles[u].getUnitColour().brighter (0.2f);
        // With the 59-wide display, 0.25 gives 14.75, truncated to 14. Pixel 12 must be near the
        // bar colour in red, within 60, and pixel 15 must differ from it.
        const int barEnd = (int) ((float) display.getWidth() * display.getDisplayValue());
        EXPECT_LT (std::abs ((int) image.getPixelAt (barEnd - 2, 10).getRed() - (int) bar.getRed()), 60) << u;
        // For unit 4 the value 1.0 gives barEnd 59, which fills the whole width, so there is no
        // background pixel to compare.
        if (barEnd < display.getWidth())
        {
            EXPECT_NE (image.getPixelAt (barEnd + 1, 10), image.getPixelAt (barEnd - 2, 10)) << u;
        }
    }

    // An unchanged value keeps the image it has.
    const auto* before = area.unitTiles[0].signalDisplay.getDisplayImage().getPixelData();
    area.timerCallback (KwVarn2_ModMainPanel::pollTimer);
    // The same pixel-data pointer shows that an unchanged value neither redraws nor reallocates
    // the image.
    EXPECT_EQ (area.unitTiles[0].signalDisplay.getDisplayImage().getPixelData(), before);

    // Hidden (another bottom tab in front) or out of the editor, the area stops polling.
    area.setVisible (false);
    EXPECT_FALSE (area.isTimerRunning (KwVarn2_ModMainPanel::pollTimer));
    area.setVisible (true);
    EXPECT_TRUE (area.isTimerRunning (KwVarn2_ModMainPanel::pollTimer));
    rig.editor.removeChildComponent (&area);
    // Leaving the editor stops the timer the same way hiding does.
    EXPECT_FALSE (area.isTimerRunning (KwVarn2_ModMainPanel::pollTimer));
}

TEST (ModSignalDisplay, ValuesAreClampedToAnEmptyOrFullBar)
{
    ModSigDispCom display;
    display.setBarColour (juce::Colour (0xff00885a));
    display.setBackgroundColour (juce::Colour (0xff1e2123));
    display.setSize (59, 20);

    // -0.5 clamps to 0, so the image is uniform from x 2 to 56.
    display.setDisplayValue (-0.5f);
    EXPECT_EQ (display.getDisplayValue(), 0.0f);
    const auto empty = display.getDisplayImage();
    EXPECT_EQ (empty.getPixelAt (2, 10), empty.getPixelAt (56, 10));

    // 1.7 clamps to 1, so the bar covers the full width and differs from the empty image.
    display.setDisplayValue (1.7f);
    EXPECT_EQ (display.getDisplayValue(), 1.0f);
    const auto full = display.getDisplayImage();
    EXPECT_EQ (full.getPixelAt (2, 10), full.getPixelAt (58, 10));
    EXPECT_NE (full.getPixelAt (2, 10), empty.getPixelAt (2, 10));

    display.setDisplayValue (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (display.getDisplayValue(), 0.0f) << "a value that is not a number reads as 0";
}

TEST_F (ModArea, MacroButtonsWriteTheirMacroByMode)
{
    struct Step
    {
        char action;   // 'p' press, 'r' release
        float expected;
    };
    struct Case
    {
        bool momentary;
        std::vector<Step> steps;
    };

    // Momentary follows the press, giving 1 then 0. Toggle flips on each press and ignores
    // releases: press 1, release 1, press 0, release 0.
    const Case cases[] = {
        { true, { { 'p', 1.0f }, { 'r', 0.0f }, { 'p', 1.0f }, { 'r', 0.0f } } },
        { false, { { 'p', 1.0f }, { 'r', 1.0f }, { 'p', 0.0f }, { 'r', 0.0f } } },
    };

    for (int i = 0; i < 4; ++i)
    {
        const auto id = "mod_macro" + juce::String (i + 5);

        for (const auto& c : cases)
        {
            macroButton (i).isMomentary = c.momentary;
            for (const auto& step : c.steps)
            {
                step.action == 'p' ? macroButton (i).press() : macroButton (i).release();
                EXPECT_EQ (rig.value (id), step.expected) << id << (c.momentary ? " momentary " : " toggle ") << step.action;
            }
        }

        // A momentary button that the host switched on goes off on the next press and stays off.
        macroButton (i).isMomentary = true;
        rig.setFromHost (id, 1.0f);
        EXPECT_TRUE (macroButton (i).getToggleState());
        macroButton (i).press();
        EXPECT_EQ (rig.value (id), 0.0f);
        macroButton (i).release();
        EXPECT_EQ (rig.value (id), 0.0f);
    }
}

TEST_F (ModArea, ModeMenuChoicesAreStoredAndADismissedMenuChangesNothing)
{
    // With the argument true, Momentary (id 1) is ticked and Toggle (id 2) is not.
    const auto menu = MomentaryButton::buildModeMenu (true);
    juce::PopupMenu::MenuItemIterator it (menu);
    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.getItem().itemID, 1);
    EXPECT_EQ (it.getItem().text, "Momentary");
    EXPECT_TRUE (it.getItem().isTicked);
    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.getItem().itemID, 2);
    EXPECT_EQ (it.getItem().text, "Toggle");
    EXPECT_FALSE (it.getItem().isTicked);

    auto& tree = rig.processor.uiStateTree;
    auto& button = macroButton (1);
    const auto id = "mod_macro6";

    // Toggle stores 1 and momentary stores 0 in the state tree; a result of 0 is a dismissed menu
    // and changes neither the mode nor the parameter.
    button.applyModeMenuResult (MomentaryButton::toggleItem);
    EXPECT_FALSE (button.isMomentary);
    EXPECT_EQ ((int) tree["macrobutton_mode2"], 1);

    button.press();
    ASSERT_EQ (rig.value (id), 1.0f);
    button.applyModeMenuResult (0);
    EXPECT_FALSE (button.isMomentary);
    EXPECT_EQ ((int) tree["macrobutton_mode2"], 1);
    EXPECT_EQ (rig.value (id), 1.0f);

    // Momentary while on: the button goes off and the mode is stored.
    button.applyModeMenuResult (MomentaryButton::momentaryItem);
    EXPECT_TRUE (button.isMomentary);
    EXPECT_EQ (rig.value (id), 0.0f);
    EXPECT_EQ ((int) tree["macrobutton_mode2"], 0);

    // A dismissed menu leaves a momentary button momentary.
    button.applyModeMenuResult (0);
    EXPECT_TRUE (button.isMomentary);
    EXPECT_EQ ((int) tree["macrobutton_mode2"], 0);
}

TEST_F (ModArea, ButtonModesTravelWithThePluginState)
{
    juce::MemoryBlock saved;
    macroButton (0).applyModeMenuResult (MomentaryButton::toggleItem);
    macroButton (3).applyModeMenuResult (MomentaryButton::toggleItem);
    rig.processor.getStateInformation (saved);

    for (int i = 0; i < 4; ++i)
        macroButton (i).applyModeMenuResult (i % 2 == 0 ? MomentaryButton::momentaryItem : MomentaryButton::toggleItem);

    rig.processor.setStateInformation (saved.getData(), (int) saved.getSize());
    // The test calls updateButtonModes to reread the tree after the load.
    area.macroButtonPanel.updateButtonModes();

    const bool expected[] = { false, true, true, false };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (macroButton (i).isMomentary, expected[i]) << i;

    // A state restored in a second instance gives a new area the same modes.
    Kwvarnolt2_freeAudioProcessor other;
    other.setStateInformation (saved.getData(), (int) saved.getSize());
    // A new panel reads its modes from the tree when it is built, with no update call.
    KwVarn2_MacroButtonPanel restored (other.uiStateTree);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (restored.buttonUnits[i].button.isMomentary, expected[i]) << i;

    // A state without the properties makes every button momentary.
    rig.processor.uiStateTree.removeAllProperties (nullptr);
    area.macroButtonPanel.updateButtonModes();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (macroButton (i).isMomentary) << i;
}

TEST_F (ModArea, MacroKnobsMoveTheirMacros)
{
    for (int i = 0; i < 4; ++i)
    {
        auto& knob = area.macroKnobPanel.knobUnits[i].knob;
        // Knob i drives mod_macro(i+1) with 0.2, 0.4, 0.6 and 0.8, and a host value of 0.9 moves
        // the knob back.
        knob.setValue (0.2 * (i + 1), juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (rig.value ("mod_macro" + juce::String (i + 1)), 0.2f * (float) (i + 1));

        rig.setFromHost ("mod_macro" + juce::String (i + 1), 0.9f);
        EXPECT_NEAR (knob.getValue(), 0.9, 1e-6);
    }
}

TEST_F (ModArea, EveryHandleIsAcceptedByARealModulationSlotAndSetsItsSource)
{
    FxModKnob slot;
    // The slot's first source parameter is hexa_trigprob_modsrc1, which the drops below write.
    slot.attachCompanions (rig.state(), "hexa_trigprob", 1);
    rig.show (slot, 20, 20);

    // The handles are collected as tiles, then knob units, then button units. Position i + 1
    // becomes the source number, running from Mod1 as 1 to Macro8 as 12.
    std::vector<DraggableItemBase*> handles;
    for (auto& tile : area.unitTiles)
        handles.push_back (&tile.dragSource);
    for (auto& unit : area.macroKnobPanel.knobUnits)
        handles.push_back (&unit.dragSource);
    for (auto& unit : area.macroButtonPanel.buttonUnits)
        handles.push_back (&unit.dragSource);

    const juce::StringArray expectedNames { "Mod1", "Mod2", "Mod3", "Mod4", "Macro1", "Macro2",
                                            "Macro3", "Macro4", "Macro5", "Macro6", "Macro7", "Macro8" };
    ASSERT_EQ ((int) handles.size(), expectedNames.size());

    for (size_t i = 0; i < handles.size(); ++i)
    {
        const auto drag = dragOf (handles[i]->getDragDescription(), handles[i]);
        EXPECT_EQ (handles[i]->getDragDescription(), expectedNames[(int) i]);
        EXPECT_TRUE (slot.isInterestedInDragSource (drag)) << i;
        slot.itemDropped (drag);
        EXPECT_EQ (rig.value ("hexa_trigprob_modsrc1"), (float) (i + 1)) << expectedNames[(int) i];
    }

    // Wrong case, spaces, out-of-range numbers and the empty string are all refused. A drop is
    // attempted anyway, and the value must stay 12, left by the last valid drop.
    for (const auto* misspelt : { "mod1", "MOD1", "Mod0", "Mod5", "Macro0", "Macro9", "Macro 1", "macro1", "Mod1 ", "" })
    {
        const auto drag = dragOf (juce::String (misspelt));
        EXPECT_FALSE (slot.isInterestedInDragSource (drag)) << misspelt;
        slot.itemDropped (drag);
        EXPECT_EQ (rig.value ("hexa_trigprob_modsrc1"), 12.0f) << misspelt;
    }
}

TEST_F (ModArea, HandlesDrawTheirArrowCrossAndDragAFadedCopy)
{
    auto& handle = area.unitTiles[0].dragSource;
    const auto picture = GuiKitTest::render (handle);
    const auto centre = picture.getPixelAt (handle.getWidth() / 2, handle.getHeight() / 2);
    const auto corner = picture.getPixelAt (1, 1);

    // The icon fills the centre in the unit colour; the corner lies outside the cross.
    EXPECT_NEAR ((int) centre.getAlpha(), 0xe6, 1);
    EXPECT_EQ (corner.getAlpha(), 0);

    const auto dragImage = handle.createDragImage();
    const auto faded = dragImage.getPixelAt (handle.getWidth() / 2, handle.getHeight() / 2);
    // 0xe6 is 230, and 230 × 0.75 = 172.5, so the faded copy's alpha must lie within 2 of 172.
    EXPECT_NEAR ((int) faded.getAlpha(), (int) (0xe6 * 0.75f), 2);
}
