// The effects area inside the editor: where the main panel puts it, the rack
// following a state load (the editor's refresh command), "Initialize All Param
// Values" with and without the Lock, and file failures of the effects panels
// shown in the editor's message window.
#include "EditorTestFixture.h"

#include "gui/main/MainMenuItemId.h"
#include "gui/midifx/KwMidiFX_RackContentPanel.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Rect = juce::Rectangle<int>;

juce::String shownRack (EditorFixture& f)
{
    juce::StringArray shown;
    for (auto* unit : f.mainPanel().fxPanel.rackContent->units)
        shown.add (juce::String (unit->unitTypeIndex) + (unit->isMinimised() ? "m" : ""));
    return shown.joinIntoString (" ");
}
} // namespace

TEST (EditorEffectsArea, TheMainPanelPlacesItInTheEffectsBand)
{
    EditorFixture f;
    auto& fx = f.mainPanel().fxPanel;
    EXPECT_EQ (fx.getBounds(), Rect (0, 441, 1140, 188));
    EXPECT_TRUE (fx.isVisible());
    EXPECT_EQ (shownRack (f), "1 0 3");

    f.editor->setBottomPanelShown (false);
    EXPECT_FALSE (fx.isVisible());
    f.editor->setBottomPanelShown (true);
    EXPECT_TRUE (fx.isVisible());
}

TEST (EditorEffectsArea, TheRackFollowsALoadedState)
{
    EditorFixture f;

    juce::MemoryBlock chunk;
    {
        Kwvarnolt2_freeAudioProcessor other;
        other.midiFxTree.setProperty ("midifx_order", "MIDIFX:91 10", nullptr);
        other.getStateInformation (chunk);
    }

    // The processor posts the refresh to the editor a host opened; this one was
    // opened by the test, which hands it the command itself.
    f.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (shownRack (f), "1 0 3");
    f.editor->handleCommandMessage (Kwvarnolt2_freeAudioProcessorEditor::refreshAfterStateLoad);
    EXPECT_EQ (shownRack (f), "8m 0");

    // The Lock keeps the rack through a load.
    f.mainPanel().fxPanel.lockButton.setToggleState (true, juce::sendNotification);
    f.processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:20 10 40", nullptr);
    f.processor.getStateInformation (chunk);
    f.processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:30", nullptr);
    f.mainPanel().fxPanel.refreshRack();
    f.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    f.editor->handleCommandMessage (Kwvarnolt2_freeAudioProcessorEditor::refreshAfterStateLoad);
    EXPECT_EQ (shownRack (f), "2");
}

TEST (EditorEffectsArea, TheStateKeepsTheRackOrderTheUserMadeAndALoadedOneThroughAClose)
{
    EditorFixture f;
    // The editor as a host opens it: the processor's own, which a load posts its refresh to.
    auto openAsHost = [&f]
    {
        f.editor.reset();
        f.editor.reset (dynamic_cast<Kwvarnolt2_freeAudioProcessorEditor*> (f.processor.createEditorIfNeeded()));
        ASSERT_NE (f.editor, nullptr);
    };
    auto order = [&f] { return f.processor.midiFxTree.getProperty ("midifx_order").toString(); };

    juce::MemoryBlock chunk;
    {
        Kwvarnolt2_freeAudioProcessor other;
        other.midiFxTree.setProperty ("midifx_order", "MIDIFX:91 10 50", nullptr);
        other.getStateInformation (chunk);
    }

    // The editor closes right after a load, before its refresh came: the rack it still
    // showed must not overwrite the loaded order.
    openAsHost();
    ASSERT_EQ (shownRack (f), "1 0 3");
    f.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    f.editor.reset();
    EXPECT_EQ (order(), "MIDIFX:91 10 50");
    juce::MemoryBlock saved;
    f.processor.getStateInformation (saved);
    Kwvarnolt2_freeAudioProcessor reloaded;
    reloaded.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (reloaded.midiFxTree.getProperty ("midifx_order").toString(), "MIDIFX:91 10 50");

    // What the user does to the rack stays through closing and opening the editor.
    struct Case { const char* action; std::function<void (KwMidiFX_RackContentPanel&)> act; const char* shown; const char* stored; };
    const Case cases[] = {
        { "drop", [] (KwMidiFX_RackContentPanel& rack) { rack.getUnitPanel (8).dropUnitOfType (4); }, "4 8m 0", "MIDIFX:50 91 10" },
        { "minimise", [] (KwMidiFX_RackContentPanel& rack) { rack.getUnitPanel (0).minimiseButton.triggerClick(); }, "4 8m 0m", "MIDIFX:50 91 11" },
        { "insert", [] (KwMidiFX_RackContentPanel& rack) { rack.insertUnit (2, 1); }, "4 2 8m 0m", "MIDIFX:50 30 91 11" },
        { "remove", [] (KwMidiFX_RackContentPanel& rack) { rack.removeUnit (4); }, "2 8m 0m", "MIDIFX:30 91 11" },
    };

    for (const auto& c : cases)
    {
        openAsHost();
        c.act (*f.mainPanel().fxPanel.rackContent);
        // A click arrives through the message loop.
        ASSERT_TRUE (runMessageLoopUntil ([&] { return shownRack (f) == c.shown; }, 10000)) << c.action << ": " << shownRack (f);
        f.editor.reset();
        EXPECT_EQ (order(), c.stored) << c.action;
        openAsHost();
        EXPECT_EQ (shownRack (f), c.shown) << c.action;
    }
}

TEST (EditorEffectsArea, InitialiseAllResetsTheRackUnlessLocked)
{
    EditorFixture f;
    auto& rack = *f.mainPanel().fxPanel.rackContent;
    rack.removeUnit (1);
    rack.insertUnit (4, 0);
    ASSERT_EQ (shownRack (f), "4 0 3");

    f.mainPanel().fxPanel.lockButton.setToggleState (true, juce::sendNotification);
    f.editor->handleMenuResult (initialiseAllItemId);
    EXPECT_EQ (shownRack (f), "4 0 3");

    f.mainPanel().fxPanel.lockButton.setToggleState (false, juce::sendNotification);
    f.editor->handleMenuResult (initialiseAllItemId);
    EXPECT_EQ (shownRack (f), "1 0 3");
    EXPECT_EQ (f.processor.midiFxTree.getProperty ("midifx_order").toString(), "MIDIFX:20 10 40");
}

TEST (EditorEffectsArea, PresetFailuresAreShownInTheMessageWindow)
{
    EditorFixture f;
    auto& unit = f.mainPanel().fxPanel.rackContent->getUnitPanel (0);

    const auto folder = PlatformPaths::getDocumentsFolder().getChildFile ("Octave presets");
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_TRUE (folder.getChildFile ("Broken.midifxoct").replaceWithText ("<MidiFX_Octave"));
    f.processor.midiFxPresetFolders[0] = folder;

    unit.buildUnitMenu();
    unit.handleUnitMenuResult (KwMidiFxPanelBase::firstPresetItem);
    ASSERT_NE (f.editor->getMessageWindow(), nullptr);
    EXPECT_TRUE (f.editor->getMessageWindow()->message.startsWith ("The preset was not loaded."));
    EXPECT_TRUE (f.editor->getMessageWindow()->isVisible());
}
