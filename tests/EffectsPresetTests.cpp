// Unit presets and rack presets through real files in a temporary folder: the
// bytes written, the menus built from the folders, loading with the modulation
// sources kept, saving over a file and the failures that must lose nothing.
#include "EffectsRackFixture.h"

#include "gui/midifx/KwMidiFX_MainPanel.h"
#include "gui/midifx/KwMidiFX_Oct.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
// Answers the save dialog with a name typed into the folder it opened at.
void answerSaveWith (MidiFxPresetFiles& presets, const juce::String& typedName)
{
    // The replacement dialog calls the answer at once, so the save finishes before
    // handleUnitMenuResult or handleRackMenuResult returns. The typed name is captured by value,
    // so the lambda does not depend on the caller's string after this helper returns.
    presets.chooseFileToSave = [typedName] (const juce::File& start, std::function<void (const juce::File&)> answer)
    {
        // An empty name answers with an empty juce::File. Any other name answers with a child of
        // the folder the dialog was opened at, without any extension; fileForChoice adds the
        // extension later.
        answer (typedName.isEmpty() ? juce::File() : start.getChildFile (typedName));
    };
}

// Attribute names are collected in the element's own order, so the comparisons of whole arrays
// check the written order and not just which names are present.
juce::StringArray attributeNames (const juce::XmlElement& element)
{
    juce::StringArray names;
    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));
    return names;
}

// A file whose name the system takes, but too long for the hidden temporary file
// a write goes through first: every write to it fails before the file is touched.
juce::File fileWithoutRoomForATemporaryFile (const juce::File& folder, const juce::String& extension)
{
    // The name always comes to 250 characters: ".midifxoct" has 10 characters and gets 240 "n"s,
    // and ".midifxrack" has 11 and gets 239.
    const auto file = folder.getChildFile (juce::String::repeatedString ("n", 250 - extension.length()) + extension);
    // "old" is the text the failed-save checks compare against afterwards.
    file.appendText ("old");   // written in place: the framework's replacing writes go through a temporary file too
    return file;
}

// Builds on RackFixture and points the octave unit's preset folder at a fresh temporary folder.
// Failure texts and folder-not-found calls are recorded so the tests can count them.
struct UnitPresetRig : RackFixture
{
    UnitPresetRig()
    {
        // Index 0 is the folder slot the octave panel lists from. Elsewhere in this file the scale
        // panel uses slot 3 and the rack uses slot 9.
        processor.midiFxPresetFolders[0] = folder.root;
        // Each report is kept as text, so tests can check both how many reports there were and
        // what they begin with.
        unit.presets.reportFailure = [this] (const juce::String& text) { failures.add (text); };
        unit.presets.folderNotFound = [this] { ++foldersNotFound; };
    }

    // Members are initialised before the constructor body runs, so folder.root already exists when
    // slot 0 is set to it.
    TemporaryFolder folder;
    // A reference dynamic_cast throws std::bad_cast if panel 0 were not the octave panel, so a
    // wrong panel fails the fixture at once instead of later.
    KwMidiFX_Oct& unit { dynamic_cast<KwMidiFX_Oct&> (rack->getUnitPanel (0)) };
    juce::StringArray failures;
    int foldersNotFound = 0;
};
} // namespace

TEST (EffectsUnitPresets, SavedBytesAndALoadThatKeepsTheModulation)
{
    UnitPresetRig rig;
    // All five octave parameters get values away from their defaults, including both modulation
    // slots and a negative depth. A load can only pass if every one of them is written and read
    // back.
    rig.processor.setParameterValue ("fx_oct", 1.0f);
    rig.processor.setParameterValue ("fx_oct_modsrc1", 3.0f);
    rig.processor.setParameterValue ("fx_oct_moddep1", 0.5f);
    rig.processor.setParameterValue ("fx_oct_modsrc2", 9.0f);
    rig.processor.setParameterValue ("fx_oct_moddep2", -1.0f);

    // The menu is built before a result is handled; the preset list that handleUnitMenuResult
    // works from is the one filled by the last build.
    rig.unit.buildUnitMenu();
    answerSaveWith (rig.unit.presets, "Bright");
    rig.unit.handleUnitMenuResult (KwMidiFxPanelBase::saveAsItem);

    const auto file = rig.folder.root.getChildFile ("Bright.midifxoct");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_TRUE (rig.unit.presets.currentPath.isEmpty());   // saving leaves the current preset

    const auto text = file.loadFileAsString();
    // The exact header, with CRLF and a blank line, is checked, and the end check shows the unit
    // is written as one self-closing element with no children.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<MidiFX_Octave "));
    EXPECT_TRUE (text.endsWith ("/>\r\n"));
    const auto element = juce::parseXML (text);
    ASSERT_NE (element, nullptr);
    // The unit's parameters come first in their own order, followed by fx_harm_onoff, minimized
    // and presetname.
    EXPECT_EQ (attributeNames (*element),
               juce::StringArray ({ "fx_oct", "fx_oct_modsrc1", "fx_oct_moddep1", "fx_oct_modsrc2", "fx_oct_moddep2",
                                    "fx_harm_onoff", "minimized", "presetname" }));
    // The octave value is written as "1.0", while the modulation source is written as the integer
    // text "3".
    EXPECT_EQ (element->getStringAttribute ("fx_oct"), "1.0");
    EXPECT_EQ (element->getStringAttribute ("fx_oct_modsrc1"), "3");
    EXPECT_EQ (element->getStringAttribute ("fx_oct_moddep1"), "0.5");
    EXPECT_EQ (element->getStringAttribute ("fx_harm_onoff"), "1");
    EXPECT_EQ (element->getStringAttribute ("minimized"), "0");
    EXPECT_EQ (element->getStringAttribute ("presetname"), "Bright");

    // Initialising sets the first modulation source back to 0, so the load that follows has
    // something to restore.
    rig.unit.initialiseUnit();
    ASSERT_EQ (valueOf (rig.processor, "fx_oct_modsrc1"), 0.0f);

    rig.unit.buildUnitMenu();
    ASSERT_EQ (rig.unit.presets.files.size(), 1);
    // firstPresetItem picks entry 0 of the list, which is the only file here.
    rig.unit.handleUnitMenuResult (KwMidiFxPanelBase::firstPresetItem);
    EXPECT_EQ (valueOf (rig.processor, "fx_oct"), 1.0f);
    EXPECT_EQ (valueOf (rig.processor, "fx_oct_modsrc1"), 3.0f);
    EXPECT_FLOAT_EQ (valueOf (rig.processor, "fx_oct_moddep1"), 0.5f);
    EXPECT_EQ (valueOf (rig.processor, "fx_oct_modsrc2"), 9.0f);
    EXPECT_FLOAT_EQ (valueOf (rig.processor, "fx_oct_moddep2"), -1.0f);
    // Loading makes the file current, unlike the save above, which left currentPath empty.
    EXPECT_EQ (rig.unit.presets.currentPath, file.getFullPathName());
    EXPECT_TRUE (rig.failures.isEmpty());
}

TEST (EffectsUnitPresets, TheUnitMenuAndItsPresetList)
{
    UnitPresetRig rig;
    rig.folder.add ("A.midifxoct");
    rig.folder.add ("b.midifxoct");
    rig.folder.add ("C.MIDIFXOCT");          // the extension in another case is listed
    rig.folder.add ("Bass/x.midifxoct");
    // A file with another unit's extension is not listed.
    rig.folder.add ("other.midifxtp");
    // A hidden file at the top of the folder is not listed.
    rig.folder.add (".hidden.midifxoct");
    // The current file lies in a sub-folder, so its item is the ticked one.
    rig.unit.presets.currentPath = rig.folder.root.getChildFile ("Bass/x.midifxoct").getFullPathName();

    // Sub-folders come before the files at the top. Files are sorted without regard to case, so A,
    // b, C give ids 1007, 1008, 1009 after x at 1006. The fixed items take 1000 to 1005, and
    // labels drop the extension.
    const juce::StringArray expected { "Preset >", "  Bass >", "    [x] x 1006", "  A 1007", "  b 1008", "  C 1009",
                                       "--", "Save 1000", "Save as... 1001", "--", "Open Preset Folder 1002",
                                       "Set Preset Folder 1003", "--", "Initialize 1004", "--", "Delete This FX 1005" };
    EXPECT_EQ (describe (rig.unit.buildUnitMenu()), expected);
    EXPECT_TRUE (rig.unit.presets.currentIsListed());

    // Without a folder in the settings there is no "Preset" sub-menu.
    rig.processor.midiFxPresetFolders[0] = juce::File();
    // With no folder set, the menu starts straight at the fixed items and keeps their ids.
    EXPECT_EQ (describe (rig.unit.buildUnitMenu())[0], "Save 1000");
    EXPECT_FALSE (rig.unit.presets.currentIsListed());

    // And saving or opening says that the folder is not there.
    rig.unit.handleUnitMenuResult (KwMidiFxPanelBase::saveAsItem);
    rig.unit.handleUnitMenuResult (KwMidiFxPanelBase::saveItem);
    rig.unit.handleUnitMenuResult (KwMidiFxPanelBase::openFolderItem);
    EXPECT_EQ (rig.foldersNotFound, 3);
    EXPECT_TRUE (rig.failures.isEmpty());
}

TEST (EffectsUnitPresets, SteppingThroughTheListWraps)
{
    UnitPresetRig rig;
    for (auto name : { "a", "b", "c" })
    {
        juce::XmlElement preset ("MidiFX_Octave");
        // The presets set the octave to -1 for a, 1 for b and 2 for c.
        preset.setAttribute ("fx_oct", juce::String (name) == "a" ? -1 : (juce::String (name) == "b" ? 1 : 2));
        rig.folder.add (juce::String (name) + ".midifxoct", preset.toString());
    }

    struct Step { bool forward; float octave; };
    // No preset yet: backward starts at the last; then wrapping both ways.
    for (const auto& step : { Step { false, 2.0f }, Step { true, -1.0f }, Step { true, 1.0f }, Step { false, -1.0f },
                              Step { false, 2.0f } })
    {
        // Traced against the list a, b, c: backward with nothing current gives c (2); forward from
        // c wraps to a (-1); forward gives b (1); backward gives a (-1); backward from a wraps to
        // c (2).
        EXPECT_TRUE (rig.unit.presets.cycle (step.forward, rig.folder.root));
        EXPECT_EQ (valueOf (rig.processor, "fx_oct"), step.octave);
    }
}

TEST (EffectsUnitPresets, FailuresAreReportedAndLoseNothing)
{
    UnitPresetRig rig;

    // A file that is no XML becomes current but changes nothing.
    rig.processor.setParameterValue ("fx_oct", 1.0f);
    // The tag is never closed, so the text is not valid XML.
    const auto broken = rig.folder.add ("broken.midifxoct", "<MidiFX_Octave fx_oct=\"2\"");
    // One byte more than maximumFileSize, so this file is refused even though it is only spaces.
    rig.folder.add ("huge.midifxoct", juce::String::repeatedString (" ", MidiFxPresetFiles::maximumFileSize + 1));
    rig.unit.buildUnitMenu();
    // Both files are listed; the size is only checked when a file is loaded.
    ASSERT_EQ (rig.unit.presets.files.size(), 2);
    // The list is sorted by name, so broken is entry 0 and huge is entry 1.
    EXPECT_FALSE (rig.unit.presets.loadIndex (0));
    EXPECT_EQ (rig.unit.presets.currentPath, broken.getFullPathName());
    EXPECT_FALSE (rig.unit.presets.loadIndex (1));
    EXPECT_FALSE (rig.unit.presets.loadIndex (2));   // outside the list: nothing at all
    EXPECT_EQ (valueOf (rig.processor, "fx_oct"), 1.0f);
    // Two reports, one for each bad file; the index outside the list added none.
    EXPECT_EQ (rig.failures.size(), 2);

    // A listed file that has gone is reported.
    broken.deleteFile();
    // The list still holds the deleted file, so loading it is tried and fails with a third report.
    EXPECT_FALSE (rig.unit.presets.loadIndex (0));
    EXPECT_EQ (rig.failures.size(), 3);

    // Saving over a file whose write fails reports it and leaves the old file as it was.
    const auto kept = fileWithoutRoomForATemporaryFile (rig.folder.root, ".midifxoct");
    rig.unit.presets.currentPath = kept.getFullPathName();
    // Choice 0 leads to writing over currentPath, as the fourth report shows; the write fails and
    // the old content stays.
    rig.unit.onOverwriteChoice (0);
    EXPECT_EQ (kept.loadFileAsString(), "old");
    ASSERT_EQ (rig.failures.size(), 4);
    // The report quotes the preset, whose name begins with the repeated "n"s.
    EXPECT_TRUE (rig.failures[3].startsWith ("The preset \"nnn"));

    // A folder standing where the chosen file would go is reported too.
    ASSERT_TRUE (rig.folder.root.getChildFile ("Dir.midifxoct").createDirectory());
    // fileForChoice turns "Dir" into Dir.midifxoct, which is the directory made just above.
    answerSaveWith (rig.unit.presets, "Dir");
    rig.unit.buildUnitMenu();
    rig.unit.handleUnitMenuResult (KwMidiFxPanelBase::saveAsItem);
    EXPECT_EQ (rig.failures.size(), 5);
    EXPECT_TRUE (rig.folder.root.getChildFile ("Dir.midifxoct").isDirectory());
}

TEST (EffectsUnitPresets, ChosenNamesGetTheExtension)
{
    // The arguments are the extension and the first item id, which matches the unit menu's 1006.
    const MidiFxPresetFiles presets (".midifxoct", 1006, false);
    // The folder is never created; fileForChoice only builds names.
    const juce::File folder ("/presets");

    struct Case { const char* typed; const char* saved; };
    // The extension is added unless the name already ends with it in any case, so "bright.txt"
    // becomes "bright.txt.midifxoct" and keeps its ".txt".
    for (const auto& c : { Case { "bright", "bright.midifxoct" }, Case { "bright.txt", "bright.txt.midifxoct" },
                           Case { "Loud.MIDIFXOCT", "Loud.MIDIFXOCT" }, Case { "x.midifxoct", "x.midifxoct" } })
        EXPECT_EQ (presets.fileForChoice (folder.getChildFile (c.typed)).getFileName(), c.saved) << c.typed;
}

namespace
{
struct RackPresetRig
{
    RackPresetRig()
    {
        // Slot 9 is where the rack's own presets are listed from.
        processor.midiFxPresetFolders[9] = folder.root;
        panel.setSize (1140, 188);
        panel.presets.reportFailure = [this] (const juce::String& text) { failures.add (text); };
    }

    // The rack order is read back as the text stored in the processor's MIDI effects tree.
    juce::String order() const { return processor.midiFxTree.getProperty ("midifx_order").toString(); }

    // The processor is declared before the panel because members are built in declaration order
    // and the panel is constructed from the processor.
    Processor processor;
    TemporaryFolder folder;
    KwMidiFX_MainPanel panel { processor };
    juce::StringArray failures;
};
} // namespace

TEST (EffectsRackPresets, SavedDocumentAndARoundTripWithModulation)
{
    RackPresetRig rig;
    // 41 is type 3, the scale unit, minimised, which the first child's minimized="1" confirms; 50
    // is type 4, the velocity unit.
    rig.processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:41 50", nullptr);
    rig.panel.refreshRack();

    rig.panel.buildRackMenu();
    answerSaveWith (rig.panel.presets, "A");
    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::saveAsItem);

    const auto file = rig.folder.root.getChildFile ("A.midifxrack");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (rig.panel.presets.currentPath, file.getFullPathName());   // a rack saved as new becomes current
    const auto text = file.loadFileAsString();
    // The root holds the order and the name as attributes, and each unit follows as a child
    // element on its own line.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<MidiFxRack midifx_order=\"MIDIFX:41 50\" presetname=\"A\">\r\n"));
    const auto element = juce::parseXML (text);
    ASSERT_NE (element, nullptr);
    EXPECT_EQ (attributeNames (*element), juce::StringArray ({ "midifx_order", "presetname" }));
    // There is one child for each unit in the rack, in rack order.
    ASSERT_EQ (element->getNumChildElements(), 2);
    EXPECT_EQ (element->getChildElement (0)->getTagName(), "MidiFX_Scale");
    EXPECT_EQ (element->getChildElement (0)->getStringAttribute ("minimized"), "1");
    EXPECT_EQ (element->getChildElement (1)->getTagName(), "MidiFX_Velocity");

    // The octave unit with both slots in use, and a harmonizer, saved over "A".
    rig.panel.rackContent->insertUnit (0, 0);
    rig.panel.rackContent->insertUnit (2, 3);
    rig.processor.setParameterValue ("fx_oct", -1.0f);
    rig.processor.setParameterValue ("fx_oct_modsrc1", 5.0f);
    rig.processor.setParameterValue ("fx_oct_moddep1", -0.25f);
    rig.processor.setParameterValue ("fx_oct_modsrc2", 12.0f);
    rig.processor.setParameterValue ("fx_oct_moddep2", 1.0f);
    rig.processor.setParameterValue ("fx_harm_pshift1", 7.0f);
    rig.panel.buildRackMenu();
    EXPECT_TRUE (rig.panel.presets.currentIsListed());   // "Save" would ask to overwrite it
    // Because the current file is listed, saving goes straight over A.midifxrack and creates no
    // new file.
    rig.panel.saveRackPreset (KwMidiFX_MainPanel::saveItem);
    EXPECT_EQ (rig.folder.names(), juce::StringArray ({ "A.midifxrack" }));

    // Initialising gives the default rack, clears the current preset and resets the units that
    // were in the rack.
    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::initialiseItem);
    EXPECT_EQ (rig.order(), "MIDIFX:20 10 40");
    EXPECT_TRUE (rig.panel.presets.currentPath.isEmpty());
    EXPECT_EQ (valueOf (rig.processor, "fx_oct_modsrc1"), 0.0f);

    rig.panel.buildRackMenu();
    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::firstPresetItem);
    // The loaded order matches the two inserts: 10 in front, then 41 and 50, then 30 at the end.
    EXPECT_EQ (rig.order(), "MIDIFX:10 41 50 30");
    EXPECT_EQ (describe (*rig.panel.rackContent), "0 3m 4 2");
    EXPECT_EQ (valueOf (rig.processor, "fx_oct"), -1.0f);
    EXPECT_EQ (valueOf (rig.processor, "fx_oct_modsrc1"), 5.0f);
    EXPECT_FLOAT_EQ (valueOf (rig.processor, "fx_oct_moddep1"), -0.25f);
    EXPECT_EQ (valueOf (rig.processor, "fx_oct_modsrc2"), 12.0f);
    EXPECT_FLOAT_EQ (valueOf (rig.processor, "fx_oct_moddep2"), 1.0f);
    EXPECT_EQ (valueOf (rig.processor, "fx_harm_pshift1"), 7.0f);
    EXPECT_TRUE (rig.failures.isEmpty());
}

TEST (EffectsRackPresets, TheRackMenuAndItsPresetList)
{
    RackPresetRig rig;
    rig.folder.add ("A.midifxrack");
    rig.folder.add ("Live/B.midifxrack");
    // Files without the rack extension are not listed.
    rig.folder.add ("notes.txt");
    rig.panel.presets.currentPath = rig.folder.root.getChildFile ("Live/B.midifxrack").getFullPathName();

    // The rack's presets start at 1007 because 1005 and 1006 are taken by Minimize All and
    // Maximize All; there is no delete item.
    const juce::StringArray expected { "Preset >", "  Live >", "    [x] B 1007", "  A 1008", "--", "Save 1000",
                                       "Save as... 1001", "--", "Open Preset Folder 1002", "Set Preset Folder 1003",
                                       "--", "Minimize All FX Panels 1005", "Maximize All FX Panels 1006", "--",
                                       "Initialize 1004" };
    EXPECT_EQ (describe (rig.panel.buildRackMenu()), expected);

    // Setting the folder stores it in the settings; cancelling changes nothing.
    const auto other = rig.folder.root.getChildFile ("Live");
    // The dialog answers at once with the Live sub-folder.
    rig.panel.presets.chooseDirectory = [other] (const juce::File&, std::function<void (const juce::File&)> answer) { answer (other); };
    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::setFolderItem);
    EXPECT_EQ (rig.processor.midiFxPresetFolders[9], other);
    // An empty answer leaves the stored folder as it was.
    rig.panel.presets.chooseDirectory = [] (const juce::File&, std::function<void (const juce::File&)> answer) { answer ({}); };
    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::setFolderItem);
    EXPECT_EQ (rig.processor.midiFxPresetFolders[9], other);
}

TEST (EffectsRackPresets, AFailedSaveKeepsTheOldFile)
{
    RackPresetRig rig;
    const auto kept = fileWithoutRoomForATemporaryFile (rig.folder.root, ".midifxrack");
    rig.panel.presets.currentPath = kept.getFullPathName();
    // The rack's overwrite path writes over currentPath just as the unit's does, and it fails the
    // same way.
    rig.panel.rackContent->onOverwriteChoice (0);
    EXPECT_EQ (kept.loadFileAsString(), "old");
    EXPECT_EQ (rig.failures.size(), 1);

    // A preset of another root tag is loaded all the same; unknown children are skipped.
    rig.folder.add ("Other.midifxrack", "<Something midifx_order=\"MIDIFX:60\"><MidiFX_Nothing/>"
                                        "<MidiFX_Octave fx_oct=\"-2\"/></Something>");
    rig.panel.buildRackMenu();
    // The failed save left the file full of "n"s in the folder. Sorted without regard to case, "n"
    // comes before "Other", so Other is entry 1.
    ASSERT_EQ (rig.panel.presets.files.size(), 2);
    EXPECT_TRUE (rig.panel.presets.loadItem (KwMidiFX_MainPanel::firstPresetItem + 1));
    // The order is taken from the root's attribute whatever the root is called.
    EXPECT_EQ (rig.order(), "MIDIFX:60");
    EXPECT_EQ (valueOf (rig.processor, "fx_oct"), -2.0f);
}

namespace
{
// One preset folder for the unit menu and the rack menu alike: two levels of
// sub-folders, hidden files at the top and in a sub-folder, a hidden folder and an
// empty one. Every listed file sets the octave unit to a value of its own.
struct ListedPreset { const char* path; int octave; };
// The entries are in the order the menu lists them, so entry n is the item firstItemId + n. The
// file .z sits in a sub-folder and is listed, unlike hidden files at the top.
const ListedPreset listedPresets[] = { { "Bass/.z", -2 }, { "Bass/x", -1 }, { "Bass/Deep/y", 0 }, { "A", 1 }, { "b", 2 } };

void fillPresetFolder (TemporaryFolder& folder, const juce::String& extension, const std::function<juce::String (int)>& document)
{
    for (const auto& preset : listedPresets)
        folder.add (preset.path + extension, document (preset.octave));
    // A hidden file at the top and a file inside a hidden folder; neither of them is listed.
    folder.add (".hidden" + extension, document (2));
    folder.add (".Secret/w" + extension, document (2));
    // A file without the extension inside a sub-folder; it is not listed.
    folder.add ("Bass/notes.txt");
    // Drums stays empty and shows up only as a header with no items under it.
    ASSERT_TRUE (folder.root.getChildFile ("Drums").createDirectory());
}

// Returns the lines of the sub-menu named "Preset", or an empty array when the menu has none.
juce::StringArray presetSubMenu (const juce::PopupMenu& menu)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (it.getItem().subMenu != nullptr && it.getItem().text == "Preset")
            return describe (*it.getItem().subMenu);
    return {};
}
} // namespace

TEST (EffectsPresetMenus, EverySubFolderFlatWithItsOwnFilesAndTheTickIgnoringCase)
{
    UnitPresetRig unitRig;
    RackPresetRig rackRig;

    // A Case holds references into the two rigs, so the cases must not outlive unitRig and
    // rackRig.
    struct Case
    {
        const char* name;
        TemporaryFolder& folder;
        Processor& processor;
        MidiFxPresetFiles& presets;
        std::function<juce::String (int)> document;
        std::function<juce::PopupMenu()> buildMenu;
        std::function<void (int)> choose;
    };

    const Case cases[] = {
        { "unit", unitRig.folder, unitRig.processor, unitRig.unit.presets,
          [] (int octave) { return "<MidiFX_Octave fx_oct=\"" + juce::String (octave) + "\"/>"; },
          [&] { return unitRig.unit.buildUnitMenu(); },
          [&] (int id) { unitRig.unit.handleUnitMenuResult (id); } },
        { "rack", rackRig.folder, rackRig.processor, rackRig.panel.presets,
          [] (int octave) { return "<MidiFxRack midifx_order=\"MIDIFX:10\"><MidiFX_Octave fx_oct=\"" + juce::String (octave)
                                   + "\"/></MidiFxRack>"; },
          [&] { return rackRig.panel.buildRackMenu(); },
          [&] (int id) { rackRig.panel.handleRackMenuResult (id); } },
    };

    for (const auto& c : cases)
    {
        // This is 1006 for the unit menu and 1007 for the rack menu, as the earlier menu tests
        // show.
        const int first = c.presets.firstItemId;
        // For example, with the unit's 1006, item ("x", 1) gives "x 1007".
        auto item = [first] (const char* text, int n) { return juce::String (text) + " " + juce::String (first + n); };

        fillPresetFolder (c.folder, c.presets.extension, c.document);
        // The folder, the file name and the extension all differ in case from the real file, yet y
        // is still ticked, because the paths are compared without regard to case.
        c.presets.currentPath = c.folder.path ("BASS/deep/Y" + c.presets.extension.toUpperCase());

        // Each sub-folder, Deep included, is listed flat at the top level with only its own files
        // under it. The folders come before the top-level files A and b.
        const juce::StringArray expected { "Bass >", "  " + item (".z", 0), "  " + item ("x", 1), "Deep >",
                                           "  [x] " + item ("y", 2), "Drums >", item ("A", 3), item ("b", 4) };
        EXPECT_EQ (presetSubMenu (c.buildMenu()), expected) << c.name;
        ASSERT_EQ (c.presets.files.size(), 5) << c.name;

        // Every item loads its own file, which becomes the ticked one.
        for (int n = 0; n < 5; ++n)
        {
            const auto file = c.folder.root.getChildFile (listedPresets[n].path + c.presets.extension);
            // Each item is chosen through the menu handler, just as a click would be.
            c.choose (first + n);
            EXPECT_EQ (c.presets.currentPath, file.getFullPathName()) << c.name << " " << n;
            EXPECT_EQ (valueOf (c.processor, "fx_oct"), (float) listedPresets[n].octave) << c.name << " " << n;
        }
        // After the last load, b's line, entry 7, carries the tick.
        EXPECT_EQ (presetSubMenu (c.buildMenu())[7], "[x] " + item ("b", 4)) << c.name;
    }
}

TEST (EffectsUnitPresets, AScalePresetNamesTheScaleUnitAndTheStateKeepsTheName)
{
    RackPresetRig rig;
    // Slot 3 is where the scale unit's presets are listed from.
    rig.processor.midiFxPresetFolders[3] = rig.folder.root;
    rig.folder.add ("Dorian.midifxscale", "<MidiFX_Scale fx_harm_onoff=\"1\"/>");
    rig.folder.add ("Broken.midifxscale", "<MidiFX_Scale");

    auto& scale = rig.panel.rackContent->getUnitPanel (3);
    scale.buildUnitMenu();
    // The list is sorted by name, so Broken is entry 0 and Dorian is entry 1.
    ASSERT_EQ (scale.presets.files.size(), 2);

    // A file that cannot be read leaves the name as it is.
    scale.handleUnitMenuResult (KwMidiFxPanelBase::firstPresetItem);
    EXPECT_EQ (scale.unitLabel.getText(), "Scale");

    // A scale preset that loads sets the label to the file's name and stores that name in
    // midifx_scalelabel.
    scale.handleUnitMenuResult (KwMidiFxPanelBase::firstPresetItem + 1);
    EXPECT_EQ (scale.unitLabel.getText(), "Dorian");
    EXPECT_EQ (rig.processor.midiFxTree.getProperty ("midifx_scalelabel").toString(), "Dorian");

    // Another unit's preset names nothing.
    rig.folder.add ("Up.midifxoct", "<MidiFX_Octave fx_oct=\"1\"/>");
    rig.processor.midiFxPresetFolders[0] = rig.folder.root;
    auto& octave = rig.panel.rackContent->getUnitPanel (0);
    octave.buildUnitMenu();
    // Up.midifxoct is the only octave preset, so firstPresetItem loads it.
    octave.handleUnitMenuResult (KwMidiFxPanelBase::firstPresetItem);
    EXPECT_EQ (octave.unitLabel.getText(), "Octave");
    EXPECT_EQ (valueOf (rig.processor, "fx_oct"), 1.0f);

    // A new rack (the editor opened again) shows the name from the state.
    KwMidiFX_MainPanel reopened { rig.processor };
    EXPECT_EQ (reopened.rackContent->getUnitPanel (3).unitLabel.getText(), "Dorian");
}
