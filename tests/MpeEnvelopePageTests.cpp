/*
 * Tests the MPE-envelope page of unit 2 against a real processor. It covers the layout, the
 * controls bound to the "mod2_orvex" parameters, and the rate list against the engine's sync
 * rates. It also covers the tool buttons and the command value that change the points, the
 * envelope's trip through plugin state, and the preset menu with saving, loading and clipboard
 * use. The fixture replaces the preset strip's hooks with lambdas that record what happens:
 * failure reports, the clipboard, overwrite questions and, per test, the file chooser. As a
 * result, no dialog or system clipboard is involved. Preset files are written by a points editor
 * that has no record and uses its own "mpe1" tree.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "tests/TemporaryFolder.h"
#include "gui/mod/KwMod2_MpePanel.h"
#include "engine/mod/KwMod_MpeEngine.h"
#include "engine/mod/SyncRateTable.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

// The MPE-envelope page of unit 2, 600 x 200, bound to a real processor's parameters and
// sitting in an editor of that processor (which gives it the settings' preset folder).
namespace
{
using Point = KwMPE_EnvPointsControlField::Point;

struct MpePage : public ::testing::Test
{
    // The page binds to the processor's record for unit 2 (index 1); member order builds the
    // processor before the page, which this needs.
    MpePage() : page (processor.modMpeData[1])
    {
        // Each test's presets go to its own temporary folder.
        processor.mpePresetFolder = folder;

        // Index 1 binds the page to unit 2's parameters, the "mod2_" ids checked below.
        page.attachParameters (processor.getValueTreeState(), 1);
        page.setSize (600, 200);
        editor.addAndMakeVisible (page);
        page.presets.reportFailure = [this] (const juce::String& text) { failures.add (text); };
        page.presets.readClipboard = [this] { return clipboard; };
        page.presets.copyToClipboard = [this] (const juce::String& text) { clipboard = text; };
        // Counts every overwrite question and goes ahead only while agreeToOverwrite is set, so a
        // test can answer no.
        page.presets.confirmOverwrite = [this] (std::function<void()> onConfirmed)
        {
            ++overwriteQuestions;
            if (agreeToOverwrite)
                onConfirmed();
        };
    }

    ~MpePage() override
    {
        // Detaches the page from the editor before the members are torn down.
        editor.removeAllChildren();
    }

    // Reads the parameter's plain value, not its 0..1 form.
    float value (const juce::String& id) { return processor.getValueTreeState().getRawParameterValue (id)->load(); }

    void setFromHost (const juce::String& id, float plainValue)
    {
        auto* parameter = processor.getValueTreeState().getParameter (id);
        // Converts the plain value to 0..1 and sets it as a host would, notifying listeners such
        // as the page.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    juce::File preset (const juce::String& relativePath, const std::vector<Point>& points, const juce::String& name = {})
    {
        auto file = folder.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        // An editor with no record and its own "mpe1" tree turns the points into a preset
        // document.
        KwMPE_EnvPointsControlField maker (nullptr);
        maker.pointsTree = juce::ValueTree ("mpe1");
        maker.setPoints (points);
        auto document = maker.createPresetXml (name);
        // Without a name, the "presetname" attribute is removed, so the file carries none.
        if (name.isEmpty())
            document->removeAttribute ("presetname");
        document->writeTo (file);
        return file;
    }

    KwMPE_EnvPointsControlField& points() { return page.envelopePanel.pointsEditor; }

    Kwvarnolt2_freeAudioProcessor processor;
    GuiKitTest::TestEditor editor { processor, 1140, 650 };
    // Test processes run side by side: each needs a folder no other can pick.
    TemporaryFolder presetFolder;
    juce::File folder { presetFolder.root };
    KwMod2_MpePanel page;
    juce::StringArray failures;
    juce::String clipboard;
    int overwriteQuestions = 0;
    bool agreeToOverwrite = true;
};

// The menu's items in order, as "ID text", sub-menus as "[name: ...]"; separators as "-".
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray items;
    // Sub-menus are described recursively, inside brackets after their name.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            items.add ("-");
        else if (item.subMenu != nullptr)
            items.add ("[" + item.text + ": " + describe (*item.subMenu) + "]");
        else
            items.add (juce::String (item.itemID) + " " + item.text);
    }
    return items.joinIntoString (", ");
}
} // namespace

TEST_F (MpePage, LaysOutAt600By200AsDrawn)
{
    EXPECT_EQ (page.envelopePanel.getBounds(), juce::Rectangle<int> (0, 6, 600, 163));
    EXPECT_EQ (page.rateKnob.getBounds(), juce::Rectangle<int> (75, 173, 76, 20));
    EXPECT_EQ (page.rateList.getBounds(), juce::Rectangle<int> (75, 173, 76, 20));
    EXPECT_EQ (page.syncButton.getBounds(), juce::Rectangle<int> (160, 173, 38, 20));
    const int toolX[] = { 451, 485, 519, 553 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (page.toolButtons[i].getBounds(), juce::Rectangle<int> (toolX[i], 176, 34, 17)) << i;
    EXPECT_EQ (page.presetStrip.getBounds(), juce::Rectangle<int> (212, 172, 226, 21));
    EXPECT_EQ (page.speedLabel.getBounds(), juce::Rectangle<int> (12, 176, 54, 14));

    // The shell: the bar in the top margin, the editor inset by 2, the hints below it.
    EXPECT_EQ (page.envelopePanel.pointsEditor.getBounds(), juce::Rectangle<int> (10, 14, 579, 125));
    EXPECT_EQ (page.envelopePanel.positionBar.getBounds(), juce::Rectangle<int> (8, 4, 583, 4));
    EXPECT_EQ (page.envelopePanel.hintLabels[0].getBounds(), juce::Rectangle<int> (8, 142, 198, 20));
    EXPECT_EQ (page.envelopePanel.hintLabels[1].getBounds(), juce::Rectangle<int> (207, 142, 351, 20));

    // A tiny page still lays out without negative sizes.
    page.setSize (7, 3);
    for (auto* child : page.getChildren())
        EXPECT_TRUE (child->getWidth() >= 0 && child->getHeight() >= 0);
}

TEST_F (MpePage, ControlsWriteTheUnitsLoopSpeedAndSyncShowsTheRateList)
{
    // By default the free-rate knob is shown, and the rate list is hidden, set to "1/4" and
    // holding 28 items.
    EXPECT_TRUE (page.rateKnob.isVisible());
    EXPECT_FALSE (page.rateList.isVisible());
    EXPECT_EQ (page.rateList.getText(), "1/4");
    EXPECT_EQ (page.rateList.getNumItems(), 28);

    // Turning sync on writes 1 to the sync parameter and swaps the knob for the list, which sits
    // in the same spot.
    page.syncButton.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (value ("mod2_orvex_sync"), 1.0f);
    EXPECT_TRUE (page.rateList.isVisible());
    EXPECT_FALSE (page.rateKnob.isVisible());

    // The list writes the selected index, 3, as the sync-rate value.
    page.rateList.setSelectedItemIndex (3, juce::sendNotificationSync);
    EXPECT_EQ (value ("mod2_orvex_srate"), 3.0f);
    page.rateKnob.setValue (0.25, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (value ("mod2_orvex_frate"), 0.25f);
    // Unit 1's rate keeps its 0.5, so the page writes only its own unit.
    EXPECT_EQ (value ("mod1_orvex_frate"), 0.5f);

    // A change from the host swaps the controls back as well.
    setFromHost ("mod2_orvex_sync", 0.0f);
    EXPECT_TRUE (page.rateKnob.isVisible());
}

// Every item of the rate list names the rate the engine plays for it.
TEST (MpeRateList, EveryItemIsTheRateTheEnginePlays)
{
    const auto texts = KwMod2_MpePanel::rateItemTexts();
    ASSERT_EQ (texts.size(), KwMod2_MpePanel::numRateItems);

    for (int item = 0; item < texts.size(); ++item)
    {
        // Each item index is played as a sync rate at 120 BPM, with one block rendered so that the
        // engine takes up the record.
        ModMpeData record;
        record.sync = true;
        record.syncRate = (float) item;
        KwMod_MpeEngine<float> engine (record, 0);
        engine.prepare ({ 48000.0, 64, 1 });
        engine.setBpm (120.0f);
        juce::AudioBuffer<float> buffer (1, 64);
        engine.renderBlock (juce::dsp::AudioBlock<float> (buffer), 0.0f, false, -1, false, 64);

        int named = -1;
        // Finds the table entry whose name matches the item's text; the item's position and the
        // table index need not agree, so the match is made by name.
        for (int k = 0; k < SyncRateTable::numRates; ++k)
            if (texts[item] == SyncRateTable::getName (k))
                named = k;
        ASSERT_GE (named, 0) << texts[item];
        // The engine's phasor target must be the table's rate for that name.
        EXPECT_NEAR (engine.getPhasor().getTargetFrequency(), SyncRateTable::getRateHz (named, 120.0f), 1e-4f)
            << item << " " << texts[item];
    }
}

TEST_F (MpePage, ToolsRandomiseClearAndShiftTheEnvelope)
{
    points().setPoints ({ { 0.5f, 0.5f, true } });
    // triggerClick delivers the click through the message queue, hence the wait; the shift moves x
    // by 0.01, from 0.5 to 0.51.
    page.toolButtons[3].triggerClick();   // ">"
    runMessageLoopUntil ([&] { return points().points[0]->xFactor > 0.5f; });
    EXPECT_NEAR (points().points[0]->xFactor, 0.51f, 1e-6f);

    // buttonClicked acts at once, so no wait is needed.
    page.buttonClicked (&page.toolButtons[2]);   // "<"
    EXPECT_NEAR (points().points[0]->xFactor, 0.5f, 1e-6f);
    page.buttonClicked (&page.toolButtons[0]);   // "R"
    // A randomised envelope has at least two break points and one curve point, as the editor tests
    // check, so at least three points.
    EXPECT_GE (points().points.size(), 3);
    page.buttonClicked (&page.toolButtons[1]);   // "C"
    EXPECT_EQ (points().getPoints(), (std::vector<Point> { EnvelopePointsFormat::initialPoint() }));
    // The strip hears of the new name through the message queue.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return page.presetStrip.presetButton.getButtonText() == "init*"; }));
}

TEST_F (MpePage, TheCommandValueRandomisesOrInitialisesAndIsThenReset)
{
    auto& command = processor.modMpeData[1].commandValue;
    // 0 randomises and 1 initialises; after either, the page sets the value back to -1, which is
    // what the loops wait for.
    command = 0;
    ASSERT_TRUE (runMessageLoopUntil ([&] { return (int) command.getValue() == -1; }));
    EXPECT_GE (points().points.size(), 3);

    command = 1;
    ASSERT_TRUE (runMessageLoopUntil ([&] { return (int) command.getValue() == -1; }));
    EXPECT_EQ (points().getPoints(), (std::vector<Point> { EnvelopePointsFormat::initialPoint() }));
    EXPECT_EQ (page.presets.presetName.toString(), "init*");

    points().setPoints ({ { 0.5f, 0.5f, true } });
    // Any other value is left in place and changes nothing. The posted flag is handled after
    // whatever setting the value queued, so the checks run only once those have run.
    command = 5;
    bool settled = false;
    juce::MessageManager::callAsync ([&] { settled = true; });
    ASSERT_TRUE (runMessageLoopUntil ([&] { return settled; }));
    EXPECT_EQ ((int) command.getValue(), 5);
    EXPECT_EQ (points().points.size(), 1);
}

TEST_F (MpePage, TheEnvelopeAndThePresetReachThePluginState)
{
    points().setPoints ({ { 0.0f, 0.25f, true }, { 0.4f, 0.0f, false }, { 0.8f, 0.6f, true } });
    page.presets.presetName = "Pad";
    page.presets.currentPresetFile = "/presets/Pad.kwmpe";
    // Writes the name and the loaded file's path onto the unit's tree, where getStateInformation
    // picks them up.
    page.storeEnvelopeState();

    juce::MemoryBlock state;
    processor.getStateInformation (state);

    Kwvarnolt2_freeAudioProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (restored.modMpeData[1].pointsTree["presetname"].toString(), "Pad");
    EXPECT_EQ (restored.modMpeData[1].pointsTree["loadedpresetpath"].toString(), "/presets/Pad.kwmpe");

    // A page built on the restored record shows the same points, while the strip's button reads
    // "Preset" rather than the stored name.
    KwMod2_MpePanel reopened (restored.modMpeData[1]);
    EXPECT_EQ (reopened.envelopePanel.pointsEditor.getPoints(), points().getPoints());
    EXPECT_EQ (reopened.presetStrip.presetButton.getButtonText(), "Preset");

    // A state whose envelope has no points shows the initial point after the reload.
    processor.modMpeData[1].pointsTree.removeAllChildren (nullptr);
    points().reloadFromUnitData();
    EXPECT_EQ (points().getPoints(), (std::vector<Point> { EnvelopePointsFormat::initialPoint() }));
}

TEST_F (MpePage, ThePresetMenuListsSubFoldersFirstThenTheFoldersOwnFiles)
{
    // Only .kwmpe files count, so notes.txt is left out; "Pads/loop" links back to the root, so
    // the scan must not follow it forever.
    preset ("b.kwmpe", {});
    preset ("a.kwmpe", {});
    preset ("Pads/x.kwmpe", {});
    preset ("Pads/Soft/y.kwmpe", {});
    preset ("Pads/notes.txt", {});
    folder.getChildFile ("Pads/loop").createSymbolicLink (folder, true);

    const auto menu = page.buildPresetMenu();
    // The fixed items take ids 1000 to 1005. Presets are numbered from 1006 in menu order: each
    // sub-folder, Soft included, comes as its own sub-menu ahead of the root's files, which are
    // sorted by name.
    EXPECT_EQ (describe (menu), "1000 Save, 1001 Save as..., 1002 Copy to Clipboard, 1003 Paste From Clipboard, -, "
                                "[Pads: 1006 x], [Soft: 1007 y], 1008 a, 1009 b, -, 1004 Open Preset Folder, 1005 Set Preset Folder");
    ASSERT_EQ (page.presets.presetFiles.size(), 4);
    // presetFiles follows the menu ids (x, y, a, b), so "a" is index 2.
    EXPECT_EQ (page.presets.presetFiles[2], folder.getChildFile ("a.kwmpe"));

    // Stepping wraps at both ends; a loaded file that has gone starts from the ends.
    struct Step
    {
        juce::String loaded;
        bool next;
        int index;
    };
    // From nothing, next gives the first file. Going next from b (index 3) wraps to 0, going back
    // from x (index 0) wraps to 3, and going back from a (index 2) gives 1. A file not in the list
    // starts from 0 going forward and from 3 going back.
    const Step steps[] = {
        { {}, true, 0 },
        { folder.getChildFile ("b.kwmpe").getFullPathName(), true, 0 },
        { folder.getChildFile ("Pads/x.kwmpe").getFullPathName(), false, 3 },
        { folder.getChildFile ("a.kwmpe").getFullPathName(), false, 1 },
        { folder.getChildFile ("gone.kwmpe").getFullPathName(), true, 0 },
        { folder.getChildFile ("gone.kwmpe").getFullPathName(), false, 3 },
    };
    for (const auto& s : steps)
        EXPECT_EQ (page.presets.adjacentIndex (s.next, s.loaded), s.index) << s.loaded << " " << s.next;

    // Without a folder the menu has no presets.
    processor.mpePresetFolder = juce::File();
    const auto bare = page.buildPresetMenu();
    EXPECT_EQ (describe (bare), "1000 Save, 1001 Save as..., 1002 Copy to Clipboard, 1003 Paste From Clipboard, -, "
                                "1004 Open Preset Folder, 1005 Set Preset Folder");
}

TEST_F (MpePage, PresetsAreSavedWholeAndLoadedBack)
{
    const std::vector<Point> shape { { 0.0f, 0.5f, true }, { 0.5f, 0.1f, false }, { 0.9f, 0.9f, true } };
    points().setPoints (shape);
    page.rateKnob.setValue (0.25, juce::sendNotificationSync);

    // "Save" with nothing loaded asks for a name; "Lead.txt" gets the extension added.
    page.presets.chooseFileToSave = [&] (const juce::File& start, std::function<void (const juce::File&)> onChosen)
    {
        EXPECT_EQ (start, folder);
        onChosen (folder.getChildFile ("Lead.txt"));
    };
    // With no file loaded, Save asks for a file starting in the preset folder. ".kwmpe" is
    // appended to "Lead.txt" rather than replacing its extension, and the shown name is the file
    // name without it.
    page.handleMenuResult (ModPagePresets::saveItem);
    const auto saved = folder.getChildFile ("Lead.txt.kwmpe");
    ASSERT_TRUE (saved.existsAsFile());
    EXPECT_EQ (page.presets.currentPresetFile, saved.getFullPathName());
    EXPECT_TRUE (runMessageLoopUntil ([&] { return page.presetStrip.presetButton.getButtonText() == "Lead.txt"; }));

    const auto document = juce::parseXML (saved);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getTagName(), "mpe2");
    juce::StringArray attributes;
    for (int i = 0; i < document->getNumAttributes(); ++i)
        attributes.add (document->getAttributeName (i));
    // The root holds the name, the free rate from the knob, the sync rate as a whole number and
    // the sync state, in that order. The three points follow as children, and the folder holds
    // this one file only.
    EXPECT_EQ (attributes.joinIntoString (" "), "presetname loopspd_free loopspd_sync syncstate");
    EXPECT_EQ (document->getDoubleAttribute ("loopspd_free"), 0.25);
    EXPECT_EQ (document->getIntAttribute ("loopspd_sync"), 12);
    EXPECT_EQ (document->getNumChildElements(), 3);
    EXPECT_FALSE (folder.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false, "*").size() != 1);

    // "Save" over a loaded file asks first, keeps the shown name and writes the file's own.
    page.presets.presetName = "Other";
    points().setPoints ({ { 0.0f, 0.0f, true } });
    // The first Save is refused, so the file keeps its three points; the second is agreed to, and
    // both saves asked first.
    agreeToOverwrite = false;
    page.handleMenuResult (ModPagePresets::saveItem);
    EXPECT_EQ (juce::parseXML (saved)->getNumChildElements(), 3);
    agreeToOverwrite = true;
    page.handleMenuResult (ModPagePresets::saveItem);
    EXPECT_EQ (overwriteQuestions, 2);
    // The written name is the file's own, "Lead.txt", while the page goes on showing "Other".
    EXPECT_EQ (juce::parseXML (saved)->getStringAttribute ("presetname"), "Lead.txt");
    EXPECT_EQ (page.presets.presetName.toString(), "Other");

    // Loading a listed preset brings back its points and its name.
    preset ("Keys.kwmpe", shape, "Bright");
    // The menu is rebuilt so the new file is listed; Keys sorts ahead of Lead.txt and takes the
    // first preset id.
    page.buildPresetMenu();
    ASSERT_EQ (page.presets.presetFiles.size(), 2);
    page.handleMenuResult (ModPagePresets::firstPresetItem);   // Keys
    EXPECT_EQ (points().getPoints(), shape);
    // Loading shows the name stored in the file, "Bright", not the file name.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return page.presetStrip.presetButton.getButtonText() == "Bright"; }));
    EXPECT_EQ (page.presets.currentPresetFile, folder.getChildFile ("Keys.kwmpe").getFullPathName());

    // "Save as..." starts in the preset folder again, wherever the last one saved.
    juce::Array<juce::File> starts;
    page.presets.chooseFileToSave = [&] (const juce::File& start, std::function<void (const juce::File&)> onChosen)
    {
        starts.add (start);
        onChosen (folder.getChildFile ("Sub/Pad"));
    };
    // Both choosers open at the preset folder, even though the first save went into Sub; "Sub/Pad"
    // gets its folder made and ".kwmpe" added.
    page.handleMenuResult (ModPagePresets::saveAsItem);
    page.handleMenuResult (ModPagePresets::saveAsItem);
    EXPECT_EQ (starts, (juce::Array<juce::File> { folder, folder }));
    EXPECT_TRUE (folder.getChildFile ("Sub/Pad.kwmpe").existsAsFile());
    EXPECT_TRUE (failures.isEmpty()) << failures.joinIntoString ("\n");
}

TEST_F (MpePage, FailedSavesAndBadPresetFilesChangeNothingAndAreReported)
{
    const std::vector<Point> shape { { 0.0f, 0.5f, true }, { 0.5f, 0.1f, true } };
    points().setPoints (shape);

    // The loaded file's folder has gone: nothing is made again, the user is told.
    page.presets.currentPresetFile = folder.getChildFile ("Gone/Old.kwmpe").getFullPathName();
    // The save fails and is reported once, and the missing folder is not created.
    page.handleMenuResult (ModPagePresets::saveItem);
    EXPECT_EQ (failures.size(), 1);
    EXPECT_FALSE (folder.getChildFile ("Gone").exists());

    // A name that is taken by a folder cannot be written: reported, the folder stays, nothing is loaded.
    const auto taken = folder.getChildFile ("Taken.kwmpe");
    taken.getChildFile ("inside.kwmpe").create();
    page.presets.chooseFileToSave = [&] (const juce::File&, std::function<void (const juce::File&)> onChosen) { onChosen (taken); };
    page.handleMenuResult (ModPagePresets::saveAsItem);
    EXPECT_EQ (failures.size(), 2);
    EXPECT_TRUE (taken.getChildFile ("inside.kwmpe").existsAsFile());
    // The page still has no preset name after the failure.
    EXPECT_TRUE (page.presets.presetName.toString().isEmpty());
    // The folder is removed so that the menu below lists only files.
    taken.deleteRecursively();
    const auto kept = preset ("Kept.kwmpe", { { 0.2f, 0.2f, true } }, "Kept");

    folder.getChildFile ("Text.kwmpe").replaceWithText ("no xml here");
    folder.getChildFile ("Step.kwmpe").replaceWithText ("<steplfo><poinst1 xfactor=\"0.5\"/></steplfo>");
    // The menu lists Kept, Step and Text; every file but Kept is loaded, one of which is not XML
    // and one of which has a foreign root.
    page.buildPresetMenu();
    page.presets.presetName = "Mine";
    page.presets.currentPresetFile = {};
    const int reportedBefore = failures.size();
    for (int i = 0; i < page.presets.presetFiles.size(); ++i)
    {
        if (page.presets.presetFiles[i].getFileName() != "Kept.kwmpe")
        {
            EXPECT_FALSE (page.presets.loadIndex (i)) << page.presets.presetFiles[i].getFileName();
        }
    }

    // Each failed load is reported, and the points, the shown name and the loaded file all stay as
    // they were.
    EXPECT_EQ (failures.size(), reportedBefore + 2);
    EXPECT_EQ (points().getPoints(), shape);
    EXPECT_EQ (page.presets.presetName.toString(), "Mine");
    EXPECT_TRUE (page.presets.currentPresetFile.isEmpty());
}

TEST_F (MpePage, CopyAndPasteCarryThePointsOnly)
{
    const std::vector<Point> shape { { 0.0f, 0.3f, true }, { 0.6f, 0.2f, false }, { 0.7f, 0.8f, true } };
    points().setPoints (shape);
    page.presets.presetName = "Copied";
    // Copy puts the points document on the clipboard with the preset name but without the loop
    // speeds.
    page.handleMenuResult (ModPagePresets::copyItem);
    EXPECT_TRUE (clipboard.contains ("presetname=\"Copied\""));
    EXPECT_FALSE (clipboard.contains ("loopspd"));

    points().initialiseEnvelope();
    page.rateKnob.setValue (0.75, juce::sendNotificationSync);
    // Paste brings back the points only: the name stays "init*" from the initialise, and the rate
    // knob keeps 0.75.
    page.handleMenuResult (ModPagePresets::pasteItem);
    EXPECT_EQ (points().getPoints(), shape);
    EXPECT_EQ (page.presets.presetName.toString(), "init*");
    EXPECT_EQ (page.rateKnob.getValue(), 0.75);
    EXPECT_TRUE (failures.isEmpty());

    // Plain text, a foreign root and a document of 200000 point elements each fail to paste, leave
    // the points alone and are reported once.
    for (const auto& hostile : { juce::String ("just text"), juce::String ("<tindle3/>"),
                                        "<mpe1>" + juce::String::repeatedString ("<poinst1/>", 200000) + "</mpe1>" })
    {
        clipboard = hostile;
        page.handleMenuResult (ModPagePresets::pasteItem);
        EXPECT_EQ (points().getPoints(), shape) << hostile.substring (0, 20);
    }
    EXPECT_EQ (failures.size(), 3);
}
