// The modulation area on the "Mod" page of the sequencer-mode area and its unit window in
// the editor: the tiles open, switch and close the window, drags run in the area's
// container, and a state load refreshes the window and the macro buttons' modes.
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "tests/SeqModeAreaFixture.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"

namespace
{
void clickAndDispatch (juce::Button& button)
{
    button.triggerClick();
    dispatchPendingMessages();
}

bool anyLfoPagePolling (ModFloatingWndw& content)
{
    for (auto* unitEditor : content.unitEditors)
        if (unitEditor->lfoPage.isTimerRunning (LfoUnitPanel::phasePollTimer))
            return true;
    return false;
}
} // namespace

TEST (ModAreaInEditor, TheModPageHoldsTheAreaWhichPollsOnlyWhileItIsShown)
{
    SeqModeArea::Fixture f;
    auto& area = f.panel.modulationArea;

    EXPECT_EQ (f.panel.bottomTabs.getTabContentComponent (0), &area);
    EXPECT_EQ (f.panel.bottomTabs.getTabNames()[0], "Mod");
    EXPECT_TRUE (area.isVisible());
    EXPECT_EQ (area.getBounds().getWidth(), f.panel.bottomTabs.getWidth());
    EXPECT_TRUE (area.isTimerRunning (KwVarn2_ModMainPanel::pollTimer));

    clickAndDispatch (f.panel.bottomSelector.buttons[1]);
    EXPECT_FALSE (area.isVisible());
    EXPECT_FALSE (area.isTimerRunning (KwVarn2_ModMainPanel::pollTimer));

    clickAndDispatch (f.panel.bottomSelector.buttons[0]);
    EXPECT_TRUE (area.isTimerRunning (KwVarn2_ModMainPanel::pollTimer));

    // Drags from the area's handles run in the sequencer-mode area, which holds every slot.
    for (auto& tile : area.unitTiles)
        EXPECT_EQ (juce::DragAndDropContainer::findParentDragContainerFor (&tile.dragSource), &f.panel);
    EXPECT_EQ (juce::DragAndDropContainer::findParentDragContainerFor (&area.macroButtonPanel.buttonUnits[3].dragSource),
               &f.panel);
}

TEST (ModAreaInEditor, TileButtonsOpenSwitchAndCloseTheUnitWindow)
{
    SeqModeArea::Fixture f;
    auto& area = f.panel.modulationArea;
    auto& window = f.panel.floatingWindow;
    auto& content = f.panel.floatingContent;

    for (int u = 1; u < 4; ++u)
        SeqModeArea::setFromHost (f.processor, "mod_unit" + juce::String (u + 1) + "_onoff", 1.0f);

    EXPECT_EQ (window.getContentComponent(), &content);
    EXPECT_FALSE (anyLfoPagePolling (content));

    clickAndDispatch (area.unitTiles[1].windowButton);
    ASSERT_EQ (window.getParentComponent(), &f.editor);
    EXPECT_EQ (window.getName(), "MOD2");
    EXPECT_EQ (content.currentUnit, 1);
    EXPECT_TRUE (content.unitEditors[1]->isVisible());
    EXPECT_TRUE (content.unitEditors[1]->lfoPage.isTimerRunning (LfoUnitPanel::phasePollTimer));
    EXPECT_EQ (content.getBounds().getWidth(), window.getWidth() - 2 * window.getBorderThickness().getLeft());

    // The window is framed in unit 2's colour.
    const auto picture = GuiKitTest::render (content);
    EXPECT_EQ (GuiKitTest::argbAt (picture, 0, content.getHeight() / 2),
               juce::Colour (0xff00885a).darker (0.8f).getARGB());

    clickAndDispatch (area.unitTiles[2].windowButton);
    EXPECT_EQ (window.getParentComponent(), &f.editor);
    EXPECT_EQ (window.getName(), "MOD3");
    EXPECT_EQ (content.currentUnit, 2);
    EXPECT_FALSE (content.unitEditors[1]->isVisible());
    EXPECT_TRUE (content.unitEditors[2]->isVisible());

    // The shown unit's button closes it; nothing in it polls any more.
    clickAndDispatch (area.unitTiles[2].windowButton);
    EXPECT_EQ (window.getParentComponent(), nullptr);
    EXPECT_FALSE (anyLfoPagePolling (content));

    clickAndDispatch (area.unitTiles[2].windowButton);
    EXPECT_EQ (window.getParentComponent(), &f.editor);
    EXPECT_TRUE (content.unitEditors[2]->lfoPage.isTimerRunning (LfoUnitPanel::phasePollTimer));

    // A unit switched off loses its window button, not the open window.
    SeqModeArea::setFromHost (f.processor, "mod_unit3_onoff", 0.0f);
    EXPECT_FALSE (area.unitTiles[2].windowButton.isVisible());
    EXPECT_EQ (window.getParentComponent(), &f.editor);
}

TEST (ModAreaInEditor, AStateLoadReloadsTheWindowAndTheMacroButtonModes)
{
    Kwvarnolt2_freeAudioProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> opened (processor.createEditorIfNeeded());
    auto* editor = dynamic_cast<Kwvarnolt2_freeAudioProcessorEditor*> (opened.get());
    ASSERT_NE (editor, nullptr);
    auto& sequencerMode = *editor->getMainPanel()->seqModePanel;
    auto& buttons = sequencerMode.modulationArea.macroButtonPanel;

    // A state whose macro buttons 2 and 3 toggle and whose unit 4 is a sample-and-hold.
    buttons.buttonUnits[1].button.applyModeMenuResult (MomentaryButton::toggleItem);
    buttons.buttonUnits[2].button.applyModeMenuResult (MomentaryButton::toggleItem);
    SeqModeArea::setFromHost (processor, "mod_unit4_type", 4.0f);
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    for (auto& unit : buttons.buttonUnits)
        unit.button.applyModeMenuResult (MomentaryButton::momentaryItem);
    SeqModeArea::setFromHost (processor, "mod_unit4_type", 0.0f);
    sequencerMode.showModUnitWindow (3);

    // The load posts the refresh to the open editor.
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! buttons.buttonUnits[1].button.isMomentary; }));

    const bool momentary[] = { true, false, false, true };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (buttons.buttonUnits[i].button.isMomentary, momentary[i]) << i;

    // The window stays open on its unit, which follows the loaded type.
    EXPECT_EQ (sequencerMode.floatingWindow.getParentComponent(), editor);
    EXPECT_EQ (sequencerMode.floatingContent.currentUnit, 3);
    EXPECT_EQ (sequencerMode.floatingContent.unitEditors[3]->getSelectedKind(), KwModUnitPanel::sahKind);

    sequencerMode.hideModUnitWindow();
}
