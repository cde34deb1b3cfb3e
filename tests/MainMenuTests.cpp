// The main menu and the preset menu as trees of texts and IDs, the command
// table behind the IDs, the preset-folder menu built from a real folder (with a
// symbolic-link loop), and the arrows' stepping table.
#include "gui/main/KwMainMenuHandler.h"
#include "gui/main/MainMenuCommand.h"

#include "MenuLines.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// The folder of the worked example: B.zip, a.zip and Drums/kick.zip, plus what
// the menu must leave out or must survive.
struct PresetFolder : TemporaryFolder
{
    PresetFolder()
    {
        add ("B.zip");
        add ("a.zip");
        add ("Drums/kick.zip");
        add ("notes.txt");
        add (".hidden.zip");
        add (".git/old.zip");
        root.getChildFile ("Empty").createDirectory();
        // Links back up the tree: followed, they would recurse without end.
        root.getChildFile ("Drums/loop").createSymbolicLink (root, true);
        root.getChildFile ("self").createSymbolicLink (root.getChildFile ("self"), true);
    }
};
} // namespace

TEST (MainMenu, TheMainMenuTree)
{
    KwMainMenuHandler handler;
    juce::StringArray expected { "Initialize All Param Values 100000003", "--",
                                 "Set Preset Folder Location 100000006", "Open Preset Folder 100000007", "--",
                                 "Resize >" };
    for (int i = 0; i < 16; ++i)
        expected.add ("  " + juce::String (50 + 10 * i) + "% " + juce::String (100000019 + i));
    expected.addArray ({ "--", "Reset Window Size 100000014", "--",
                         "Visit Corvalen 100000008", "Go to Manual Page 100000009", "Bug Report 100000010", "--",
                         "About 100000013" });

    const auto menu = handler.createMainMenu();
    EXPECT_EQ (describe (menu), expected);

    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        EXPECT_TRUE (it.getItem().isEnabled && ! it.getItem().isTicked) << it.getItem().text;
}

TEST (MainMenu, TheCommandTable)
{
    using Action = MainMenuCommand::Action;
    struct Case { int id; Action action; };
    const Case cases[] = {
        { 100000001, Action::savePreset },       { 100000002, Action::savePresetAs },
        { 100000003, Action::initialiseAll },    { 100000006, Action::choosePresetFolder },
        { 100000007, Action::openPresetFolder }, { 100000008, Action::openLink },
        { 100000009, Action::openLink },         { 100000010, Action::openLink },
        { 100000013, Action::showAbout },        { 100000014, Action::resetWindowSize },
        { 100000019, Action::resizeWindow },     { 100000034, Action::resizeWindow },
        { 100000035, Action::loadPresetItem },   { 100000005, Action::loadPresetItem },
        { 1, Action::loadPresetItem },           { 0, Action::loadPresetItem },
        { -1, Action::none },
    };

    for (const auto& c : cases)
    {
        const auto command = MainMenuCommand::forId (c.id);
        EXPECT_EQ (command.action, c.action) << c.id;
        if (c.action == Action::loadPresetItem)
        {
            EXPECT_EQ (command.presetItem, c.id);
        }
    }

    // The three pages: each its own https address, nothing for other IDs.
    juce::StringArray addresses;
    for (int id : { 100000008, 100000009, 100000010 })
    {
        EXPECT_EQ (MainMenuCommand::forId (id).linkId, id);
        addresses.addIfNotAlreadyThere (KwMainMenuHandler::getLinkAddress (id));
    }
    EXPECT_EQ (addresses.size(), 3);
    for (const auto& address : addresses)
        EXPECT_TRUE (address.startsWith ("https://")) << address;
    EXPECT_TRUE (KwMainMenuHandler::getLinkAddress (100000013).isEmpty());
}

TEST (MainMenu, ResizeItemsGiveTheScaledBaseSizes)
{
    // "50%" ... "200%": int (1140 * s) x int (650 * s) in single precision.
    const int sizes[16][2] = { { 570, 325 }, { 684, 390 }, { 798, 455 }, { 912, 520 }, { 1026, 585 }, { 1140, 650 },
                               { 1254, 715 }, { 1368, 780 }, { 1482, 844 }, { 1596, 910 }, { 1710, 975 }, { 1824, 1040 },
                               { 1938, 1105 }, { 2052, 1170 }, { 2166, 1235 }, { 2280, 1300 } };
    for (int i = 0; i < 16; ++i)
    {
        const float s = MainMenuCommand::forId (100000019 + i).scale;
        EXPECT_EQ ((int) (1140.0f * s), sizes[i][0]) << i;
        EXPECT_EQ ((int) (650.0f * s), sizes[i][1]) << i;
    }
}

TEST (PresetMenu, SubFoldersFirstDepthFirstLinksAndHiddenEntriesLeftOut)
{
    PresetFolder folder;
    KwMainMenuHandler handler;

    const auto menu = handler.createPresetMenu (folder.root.getFullPathName(), folder.path ("a.zip"));
    EXPECT_EQ (describe (menu), juce::StringArray ({ "Drums >", "  kick 1", "Empty >", "[x] a 2", "B 3" }));
    EXPECT_EQ (handler.presetFiles, juce::Array<juce::File> ({ folder.root.getChildFile ("Drums/kick.zip"),
                                                              folder.root.getChildFile ("a.zip"),
                                                              folder.root.getChildFile ("B.zip") }));
    EXPECT_TRUE (handler.currentPresetFound);

    // The path comparison is exact; a rebuild starts a new list.
    handler.createPresetMenu (folder.root.getFullPathName(), folder.path ("A.zip"));
    EXPECT_FALSE (handler.currentPresetFound);
    EXPECT_EQ (handler.presetFiles.size(), 3);

    // No folder text, or a folder that is not there: an empty menu and list.
    for (const auto& text : { juce::String(), folder.path ("missing") })
    {
        EXPECT_EQ (handler.createPresetMenu (text, {}).getNumItems(), 0);
        EXPECT_TRUE (handler.presetFiles.isEmpty());
    }
}

TEST (PresetMenu, FilesForItems)
{
    PresetFolder folder;
    KwMainMenuHandler handler;
    handler.createPresetMenu (folder.root.getFullPathName(), {});

    const auto [kick, kickPath] = handler.getPresetFileForItem (1);
    EXPECT_EQ (kick, folder.root.getChildFile ("Drums/kick.zip"));
    EXPECT_EQ (kickPath, folder.path ("Drums/kick.zip"));

    for (int id : { 0, 4, -1, 100000001 })
        EXPECT_TRUE (handler.getPresetFileForItem (id).second.isEmpty()) << id;

    ASSERT_TRUE (folder.root.getChildFile ("B.zip").deleteFile());
    EXPECT_EQ (handler.getPresetFileForItem (3).first, juce::File());
}

TEST (PresetMenu, AdjacentPresetTable)
{
    PresetFolder folder;
    TemporaryFolder emptyFolder;
    KwMainMenuHandler handler;
    const auto root = folder.root.getFullPathName();

    struct Case { const char* current; bool next; int expected; };
    const Case cases[] = {
        { "", true, 1 },              { "", false, 3 },               // no current preset: first / last
        { "Drums/kick.zip", true, 2 }, { "Drums/kick.zip", false, 3 }, // wraps to the last
        { "a.zip", true, 3 },          { "a.zip", false, 1 },
        { "B.zip", true, 1 },          { "B.zip", false, 2 },          // wraps to the first
        { "elsewhere.zip", true, 1 },  { "elsewhere.zip", false, 1 },  // not in the folder
    };

    for (const auto& c : cases)
    {
        const juce::String current = *c.current == 0 ? juce::String() : folder.path (c.current);
        EXPECT_EQ (handler.getAdjacentPresetItem (c.next, current, root), c.expected) << c.current << " " << c.next;
    }

    EXPECT_EQ (handler.getAdjacentPresetItem (true, folder.path ("a.zip"), emptyFolder.root.getFullPathName()), 0);
    EXPECT_EQ (handler.getAdjacentPresetItem (false, {}, emptyFolder.root.getFullPathName()), 0);
    EXPECT_EQ (handler.getAdjacentPresetItem (true, {}, emptyFolder.root.getFullPathName()), 0);
}

TEST (PresetMenu, AClosedMenuReleasesItsButtonAndRunsOnlyAChoice)
{
    juce::Component editor;
    juce::TextButton button;
    editor.addAndMakeVisible (button);

    juce::Array<int> chosen;
    auto record = [&chosen] (int id) { chosen.add (id); };

    for (int result : { 0, 7, 100000013 })
    {
        button.setState (juce::Button::buttonDown);
        KwMainMenuHandler::finishMenu (result, &button, &editor, record);
        EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
    }
    EXPECT_EQ (chosen, juce::Array<int> ({ 7, 100000013 }));

    // The editor closed while the menu was open: nothing runs.
    KwMainMenuHandler::finishMenu (5, nullptr, nullptr, record);
    EXPECT_EQ (chosen.size(), 2);

    // Without a folder text the preset menu is not shown at all.
    KwMainMenuHandler handler;
    EXPECT_FALSE (handler.showPresetMenu (editor.getBounds(), button, {}, {}, editor, record));
}
