#include <gtest/gtest.h>
#include "tests/StepLfoPageRig.h"
#include "tests/TemporaryFolder.h"

namespace
{
// The page's presets and clipboard with a folder of the test's own, a clipboard of its
// own and dialogs that answer as the test says.
struct StepLfoPresets : public ::testing::Test
{
    StepLfoPresets()
    {
        rig.processor.stepLfoPresetFolder = folder.root;
        auto& p = presets();
        p.copyToClipboard = [this] (const juce::String& text) { clipboard = text; };
        p.readClipboard = [this] { return clipboard; };
        p.chooseFileToSave = [this] (const juce::File& start, std::function<void (const juce::File&)> onChosen)
        {
            startFolders.add (start.getFullPathName());
            onChosen (chosenFile);
        };
        p.confirmOverwrite = [this] (std::function<void()> onConfirmed)
        {
            ++questions;
            if (overwriteAnswer)
                onConfirmed();
        };
        p.folderNotFound = [this] { ++folderNotFoundShown; };
    }

    ModPagePresets& presets() { return rig.page.presets; }

    // A pattern that differs from the defaults in every part.
    void editPattern (StepLfoTest::Rig& r, float seed)
    {
        for (int step = 1; step <= 16; ++step)
        {
            r.set ("_slfo_vl", step, std::fmod (seed * (float) step, 1.0f));
            r.set ("_slfo_w", step, (float) ((step * 5 + (int) (seed * 10.0f)) % 13));
            r.set ("_slfo_on", step, (float) (step % 3 != 0));
            r.set ("_slfo_lk", step, (float) (step % 5 == 0));
            r.set ("_slfo_m1_r", step, (float) ((step * 7) % 26));
            r.set ("_slfo_m2_r", step, std::fmod (seed + 0.1f * (float) step, 1.0f));
        }
        r.set ("_slfo_spd", 0, 17.0f);
        r.set ("_slfo_start", 0, 3.0f);
        r.set ("_slfo_size", 0, 9.0f);
        r.set ("_slfo_stepratemode", 0, 1.0f);
        r.set ("_slfo_swg", 0, 0.8f);
    }

    std::unique_ptr<juce::XmlElement> readXml (const juce::File& file) { return juce::parseXML (file); }

    TemporaryFolder folder;
    StepLfoTest::Rig rig;
    juce::String clipboard;
    juce::File chosenFile;
    juce::StringArray startFolders;
    bool overwriteAnswer = true;
    int questions = 0, folderNotFoundShown = 0;
};

// The items of a menu as "ID text" lines, sub-menus as "[name]" with their items indented.
juce::StringArray describe (const juce::PopupMenu& menu, const juce::String& indent = {})
{
    juce::StringArray lines;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            lines.add (indent + "---");
        else if (item.subMenu != nullptr)
        {
            lines.add (indent + "[" + item.text + (item.isEnabled ? "]" : "] disabled"));
            lines.addArray (describe (*item.subMenu, indent + "  "));
        }
        else
            lines.add (indent + juce::String (item.itemID) + " " + item.text);
    }
    return lines;
}
} // namespace

TEST_F (StepLfoPresets, MenuListsEveryFolderFlatThenTheFolderOwnFiles)
{
    folder.add ("b.kwtndl3");
    folder.add ("A.kwtndl3");
    folder.add ("notes.txt");
    folder.add (".hidden.kwtndl3");
    folder.add ("Pads/x.kwtndl3");
    folder.add ("Pads/.hidden.kwtndl3");
    folder.add ("Pads/Soft/y.kwtndl3");
    folder.add ("bass/z.kwtndl3");
    folder.root.getChildFile ("Empty").createDirectory();
    // A link back up the tree is not followed.
    folder.root.getChildFile ("Pads/Loop").createSymbolicLink (folder.root, true);

    const juce::StringArray expected { "1000 Save", "1001 Save as...", "1002 Copy to Clipboard", "1003 Paste From Clipboard", "---",
                                       "[bass]", "  1006 z", "[Empty] disabled", "[Pads]", "  1007 x", "[Soft]", "  1008 y",
                                       "1009 A", "1010 b", "---", "1004 Open Preset Folder", "1005 Set Preset Folder" };
    EXPECT_EQ (describe (rig.page.buildPresetMenu()), expected);

    const juce::StringArray files { "bass/z.kwtndl3", "Pads/x.kwtndl3", "Pads/Soft/y.kwtndl3", "A.kwtndl3", "b.kwtndl3" };
    ASSERT_EQ (presets().presetFiles.size(), files.size());
    for (int k = 0; k < files.size(); ++k)
        EXPECT_EQ (presets().presetFiles[k], folder.root.getChildFile (files[k])) << k;

    // Without an editor there is no folder and no preset list.
    KwMod_StepLfoPanel loose (rig.processor.modStepLfoData[2]);
    EXPECT_EQ (describe (loose.buildPresetMenu()),
               (juce::StringArray { "1000 Save", "1001 Save as...", "1002 Copy to Clipboard", "1003 Paste From Clipboard", "---",
                                    "1004 Open Preset Folder", "1005 Set Preset Folder" }));
}

TEST_F (StepLfoPresets, SaveLoadCopyAndPasteCarryTheWholePattern)
{
    editPattern (rig, 0.37f);
    const auto edited = rig.pattern();

    // Save as: the extension is added to the whole chosen name.
    for (auto [chosen, written, name] : { std::tuple { "Lead", "Lead.kwtndl3", "Lead" },
                                          std::tuple { "Keys.KWTNDL3", "Keys.KWTNDL3", "Keys" },
                                          std::tuple { "Odd.txt", "Odd.txt.kwtndl3", "Odd.txt" } })
    {
        chosenFile = folder.root.getChildFile (chosen);
        rig.page.handleMenuResult (ModPagePresets::saveAsItem);
        const auto file = folder.root.getChildFile (written);
        ASSERT_TRUE (file.existsAsFile()) << written;
        EXPECT_EQ (rig.page.presets.presetName.toString(), name);
        EXPECT_EQ (presets().currentPresetFile, file.getFullPathName());

        const auto xml = readXml (file);
        ASSERT_NE (xml, nullptr);
        EXPECT_TRUE (xml->hasTagName ("tindle3"));
        EXPECT_EQ (xml->getStringAttribute ("presetname"), name);
        EXPECT_EQ (xml->getNumChildElements(), 5);
    }
    // The second save as starts where the first one saved.
    EXPECT_EQ (startFolders[1], folder.root.getFullPathName());

    // Loading a listed preset brings the pattern back and writes the parameters.
    editPattern (rig, 0.81f);
    ASSERT_NE (rig.pattern(), edited);
    rig.page.buildPresetMenu();
    const int lead = presets().presetFiles.indexOf (folder.root.getChildFile ("Lead.kwtndl3"));
    ASSERT_GE (lead, 0);
    rig.page.handleMenuResult (ModPagePresets::firstPresetItem + lead);
    EXPECT_EQ (rig.pattern(), edited);
    EXPECT_EQ (rig.page.presets.presetName.toString(), "Lead");
    EXPECT_EQ (rig.processor.modStepLfoData[1].stepWave[4].load(), (int) rig.value ("_slfo_w", 5));

    // Copy on unit 2, paste on unit 4: unit 4's parameters take the whole pattern.
    rig.page.handleMenuResult (ModPagePresets::copyItem);
    EXPECT_TRUE (clipboard.contains ("<steplfo"));
    StepLfoTest::Rig other (3);
    other.page.presets.readClipboard = [this] { return clipboard; };
    ASSERT_NE (other.pattern(), edited);
    other.page.handleMenuResult (ModPagePresets::pasteItem);
    EXPECT_EQ (other.pattern(), edited);
    EXPECT_EQ (other.page.presets.presetName.toString(), "Lead");

    // A file's text pastes like the clipboard's.
    editPattern (other, 0.11f);
    clipboard = folder.root.getChildFile ("Lead.kwtndl3").loadFileAsString();
    other.page.handleMenuResult (ModPagePresets::pasteItem);
    EXPECT_EQ (other.pattern(), edited);
    EXPECT_TRUE (rig.editor.failures.isEmpty() && other.editor.failures.isEmpty());
}

TEST_F (StepLfoPresets, ForeignOrHostileDocumentsChangeNothing)
{
    editPattern (rig, 0.37f);
    const auto pattern = rig.pattern();

    const juce::String texts[] = {
        "not xml at all",
        "<foo><stepwave wf_step1=\"1\"/></foo>",                                    // another root
        "<steplfo><steplock lock_step1=\"1\"/></steplfo>",                          // a child out of place
        "<steplfo><stepwave/><steplock/><steprate/><numbsliders/><steponoff/></steplfo>",
        "<DUVOZAVOD2UDAZ presetName=\"x\"/>",                                      // a whole plug-in state
        juce::String::repeatedString ("<a>", 100) + juce::String::repeatedString ("</a>", 100),
        "<steplfo>" + juce::String::repeatedString (" ", ModPagePresets::maximumDocumentSize) + "</steplfo>",
    };

    for (const auto& text : texts)
    {
        clipboard = text;
        rig.editor.failures.clear();
        rig.page.handleMenuResult (ModPagePresets::pasteItem);
        EXPECT_EQ (rig.pattern(), pattern) << text.substring (0, 60);
        EXPECT_EQ (rig.editor.failures.size(), 1) << text.substring (0, 60);
    }

    // A preset file that is no step-LFO pattern loads nothing and says so.
    folder.add ("Broken.kwtndl3", "<tindle3><steprate/><stepwave/></tindle3>");
    rig.page.buildPresetMenu();
    rig.editor.failures.clear();
    rig.page.handleMenuResult (ModPagePresets::firstPresetItem);
    EXPECT_EQ (rig.pattern(), pattern);
    ASSERT_EQ (rig.editor.failures.size(), 1);
    EXPECT_TRUE (rig.editor.failures[0].contains ("Broken.kwtndl3"));
    EXPECT_TRUE (presets().currentPresetFile.isEmpty());

    // A listed file that has gone away is reported too.
    folder.root.getChildFile ("Broken.kwtndl3").deleteFile();
    rig.page.handleMenuResult (ModPagePresets::firstPresetItem);
    EXPECT_EQ (rig.editor.failures.size(), 2);
    // Items beyond the list do nothing.
    rig.page.handleMenuResult (ModPagePresets::firstPresetItem + 5);
    EXPECT_EQ (rig.editor.failures.size(), 2);
}

TEST_F (StepLfoPresets, SavingOverAFileAsksFirstAndKeepsTheName)
{
    editPattern (rig, 0.37f);
    const auto foo = folder.add ("Foo.kwtndl3", "");
    clipboard = "<steplfo presetname=\"Bar\"/>";
    rig.page.handleMenuResult (ModPagePresets::pasteItem);
    presets().currentPresetFile = foo.getFullPathName();

    // Cancelled: the file stays as it was.
    overwriteAnswer = false;
    rig.page.handleMenuResult (ModPagePresets::saveItem);
    EXPECT_EQ (questions, 1);
    EXPECT_EQ (foo.loadFileAsString(), "");

    overwriteAnswer = true;
    rig.page.handleMenuResult (ModPagePresets::saveItem);
    EXPECT_EQ (questions, 2);
    const auto xml = readXml (foo);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("presetname"), "Bar");
    EXPECT_EQ (presets().presetName.toString(), "Bar");

    // "Save" without a current file is "Save as...".
    presets().currentPresetFile = {};
    chosenFile = folder.root.getChildFile ("New");
    rig.page.handleMenuResult (ModPagePresets::saveItem);
    EXPECT_TRUE (folder.root.getChildFile ("New.kwtndl3").existsAsFile());
    EXPECT_EQ (questions, 2);

    // An added extension that names an existing file asks about that file.
    chosenFile = folder.root.getChildFile ("Foo");
    overwriteAnswer = false;
    rig.page.handleMenuResult (ModPagePresets::saveAsItem);
    EXPECT_EQ (questions, 3);
    EXPECT_EQ (readXml (foo)->getStringAttribute ("presetname"), "Bar");
}

TEST_F (StepLfoPresets, FailedWritesAreReportedAndChangeNothing)
{
    editPattern (rig, 0.37f);
    const auto existing = folder.add ("Keep.kwtndl3", "old");

    // Saving over a file whose folder has gone away makes the folder again.
    presets().currentPresetFile = folder.root.getChildFile ("Gone/Found.kwtndl3").getFullPathName();
    rig.page.handleMenuResult (ModPagePresets::saveItem);
    EXPECT_TRUE (readXml (folder.root.getChildFile ("Gone/Found.kwtndl3")) != nullptr);
    EXPECT_TRUE (rig.editor.failures.isEmpty());
    folder.root.getChildFile ("Gone").deleteRecursively();

    // Saving over a file whose "folder" is a file fails and is reported.
    presets().currentPresetFile = existing.getChildFile ("Lost.kwtndl3").getFullPathName();
    presets().presetName = "Lost";
    rig.page.handleMenuResult (ModPagePresets::saveItem);
    ASSERT_EQ (rig.editor.failures.size(), 1);
    EXPECT_TRUE (rig.editor.failures[0].contains ("Lost"));

    // A save as into a "folder" that is a file fails; name and current file stay.
    presets().currentPresetFile = existing.getFullPathName();
    chosenFile = existing.getChildFile ("Inside");
    rig.page.handleMenuResult (ModPagePresets::saveAsItem);
    EXPECT_EQ (rig.editor.failures.size(), 2);
    EXPECT_EQ (presets().presetName.toString(), "Lost");
    EXPECT_EQ (presets().currentPresetFile, existing.getFullPathName());
    EXPECT_EQ (existing.loadFileAsString(), "old");
    EXPECT_EQ (folder.names(), juce::StringArray { "Keep.kwtndl3" });
}

TEST_F (StepLfoPresets, FolderItemsUseOnlyAFolderAndTheSettings)
{
    // Without a folder: no chooser, no opener; the user is told.
    for (const auto& missing : { folder.root.getChildFile ("Missing"), folder.add ("AFile.kwtndl3") })
    {
        rig.processor.stepLfoPresetFolder = missing;
        rig.page.handleMenuResult (ModPagePresets::openFolderItem);
    }
    EXPECT_EQ (folderNotFoundShown, 2);

    rig.processor.stepLfoPresetFolder = juce::File();
    rig.page.handleMenuResult (ModPagePresets::saveAsItem);
    EXPECT_EQ (folderNotFoundShown, 3);
    EXPECT_TRUE (startFolders.isEmpty());

    // Set Preset Folder stores the choice in the settings; cancelling changes nothing.
    rig.processor.stepLfoPresetFolder = folder.root;
    juce::File answer;
    presets().chooseDirectory = [&answer] (const juce::File&, std::function<void (const juce::File&)> onChosen) { onChosen (answer); };
    rig.page.handleMenuResult (ModPagePresets::setFolderItem);
    EXPECT_EQ (rig.processor.stepLfoPresetFolder, folder.root);

    answer = folder.root.getChildFile ("Chosen");
    rig.page.handleMenuResult (ModPagePresets::setFolderItem);
    EXPECT_EQ (rig.processor.stepLfoPresetFolder, answer);
}
