// The editor's presets and main-menu commands end to end: the menu bar's buttons, the
// overwrite prompt's answers and dropped archives reach real files in a temporary folder,
// failures show in the message window, and the commands reach their targets.
#include "EditorTestFixture.h"
#include "gui/main/MainMenuItemId.h"
#include "gui/main/PresetArchive.h"

#include <gtest/gtest.h>

namespace
{
using Menu = KwVarnolt2_MenuPanel;

float valueOf (Kwvarnolt2_freeAudioProcessor& p, const char* id) { return p.getParameterValue (p.getParameterIndex (id)); }

// An editor whose preset folder is a folder of the test's and whose save dialog
// answers with the name the test types.
struct PresetEditor : EditorFixture
{
    PresetEditor()
    {
        presets.createDirectory();
        processor.presetLocation = presets.getFullPathName();
        editor->getPresetOperations().chooseFileToSave = [this] (const juce::File& start, std::function<void (const juce::File&)> done)
        {
            ++dialogs;
            done (typedName.isEmpty() ? juce::File() : start.getChildFile (typedName));
        };
    }

    void click (Menu::Element element)
    {
        menuBar().getButton (element).triggerClick();
        dispatchPendingMessages();
    }

    // The menu bar follows the name through the message queue.
    juce::String shownName()
    {
        dispatchPendingMessages();
        return menuBar().getButton (Menu::presetButton).getButtonText();
    }

    juce::String notice() { return editor->getMessageWindow() != nullptr ? editor->getMessageWindow()->message : juce::String(); }

    juce::CallOutBox* callOut()
    {
        for (auto* child : editor->getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
                return box;
        return nullptr;
    }

    juce::File presets { folder.getFile().getChildFile ("Presets") };
    juce::String typedName;
    int dialogs = 0;
};
} // namespace

TEST (EditorPresets, SaveAsSaveAndTheArrowsThroughTheMenuBar)
{
    PresetEditor f;

    // "Save" without a current archive asks for a name, as "Save As" does.
    f.typedName = "Bass";
    f.processor.setParameterValue ("seq_clock", 2.0f);
    f.menuBar().onOverwriteChoice (0);
    EXPECT_EQ (f.dialogs, 1);
    EXPECT_TRUE (f.presets.getChildFile ("Bass.zip").existsAsFile());
    EXPECT_EQ (f.shownName(), "Bass");

    f.typedName = "Lead";
    f.processor.setParameterValue ("seq_clock", 5.0f);
    f.click (Menu::saveAsButton);
    EXPECT_EQ (f.dialogs, 2);
    EXPECT_EQ (f.shownName(), "Lead");
    EXPECT_EQ (f.processor.currentPresetFile, f.presets.getChildFile ("Lead.zip").getFullPathName());

    // From "Lead", the last of the folder, ">" wraps to "Bass". A knob moved just before
    // marks nothing on the loaded preset.
    f.processor.setParameterValue ("seq_clock", 6.0f);
    f.click (Menu::nextPresetButton);
    runMessageLoopFor (400);   // past the 300 ms after which a change would mark the preset
    EXPECT_EQ (f.shownName(), "Bass");
    EXPECT_EQ (valueOf (f.processor, "seq_clock"), 2.0f);

    // "Overwrite" saves over the current archive without a dialog.
    f.processor.setParameterValue ("seq_clock", 8.0f);
    f.menuBar().onOverwriteChoice (0);
    EXPECT_EQ (f.dialogs, 2);
    f.click (Menu::previousPresetButton);
    EXPECT_EQ (f.shownName(), "Lead");
    f.click (Menu::previousPresetButton);
    EXPECT_EQ (f.shownName(), "Bass");
    EXPECT_EQ (valueOf (f.processor, "seq_clock"), 8.0f);

    // "Save as new" in the prompt, cancelled in the dialog: nothing changes.
    f.typedName = {};
    f.menuBar().onOverwriteChoice (1);
    EXPECT_EQ (f.dialogs, 3);
    EXPECT_EQ (f.shownName(), "Bass");
    EXPECT_EQ (f.notice(), juce::String());
}

TEST (EditorPresets, TheArrowsPassAnArchiveThatCannotBeLoaded)
{
    PresetEditor f;
    for (auto [name, clock] : { std::pair ("A", 1.0f), std::pair ("C", 3.0f) })
    {
        f.typedName = name;
        f.processor.setParameterValue ("seq_clock", clock);
        f.click (Menu::saveAsButton);
    }
    const auto broken = f.presets.getChildFile ("B.zip");
    ASSERT_TRUE (broken.replaceWithText ("not an archive"));
    f.editor->handleMenuResult (initialiseAllItemId);

    // Each arrow click: the name shown, "seq_clock", and the notice it raised (if any).
    auto step = [&f] (Menu::Element arrow)
    {
        if (auto* window = f.editor->getMessageWindow())
            window->setVisible (false);
        f.click (arrow);
        const bool noticed = f.editor->getMessageWindow() != nullptr && f.editor->getMessageWindow()->isVisible();
        return f.shownName() + " " + juce::String (valueOf (f.processor, "seq_clock")) + (noticed ? " | " + f.notice() : "");
    };
    const juce::String brokenNotice = " | The preset was not loaded.\n\"B.zip\" is no preset archive.";

    EXPECT_EQ (step (Menu::nextPresetButton), "A 1");
    EXPECT_EQ (step (Menu::nextPresetButton), "A 1" + brokenNotice);

    // "Save" after the failed load overwrites the archive the state came from, not the broken one.
    f.processor.setParameterValue ("seq_clock", 2.0f);
    f.menuBar().onOverwriteChoice (0);
    EXPECT_EQ (f.processor.currentPresetFile, f.presets.getChildFile ("A.zip").getFullPathName());
    EXPECT_EQ (broken.loadFileAsString(), "not an archive");

    EXPECT_EQ (step (Menu::nextPresetButton), "C 3");
    EXPECT_EQ (step (Menu::previousPresetButton), "C 3" + brokenNotice);
    EXPECT_EQ (step (Menu::previousPresetButton), "A 2");

    // A broken archive first in the folder, and no current preset: the next arrow goes on.
    ASSERT_TRUE (f.presets.getChildFile ("A.zip").deleteFile());
    f.editor->handleMenuResult (initialiseAllItemId);
    EXPECT_EQ (step (Menu::nextPresetButton), "init* 7" + brokenNotice);
    EXPECT_EQ (step (Menu::nextPresetButton), "C 3");
    EXPECT_EQ (f.dialogs, 2);
}

TEST (EditorPresets, DroppedArchivesLoadAndBrokenOnesAreReported)
{
    PresetEditor f;
    Kwvarnolt2_freeAudioProcessor source;
    source.setParameterValue ("seq_clock", 4.0f);
    const auto dropped = f.folder.getFile().getChildFile ("Dropped.zip");
    auto state = source.createStateXml();
    state->setAttribute ("presetName", "Dropped");
    ASSERT_TRUE (PresetArchive::write (dropped, *state, true).wasOk());

    f.editor->filesDropped ({ dropped.getFullPathName() }, 10, 10);
    EXPECT_EQ (valueOf (f.processor, "seq_clock"), 4.0f);
    EXPECT_EQ (f.shownName(), "Dropped");
    EXPECT_TRUE (f.processor.currentPresetFile.isEmpty());

    const auto broken = f.folder.getFile().getChildFile ("Broken.zip");
    ASSERT_TRUE (broken.replaceWithText ("no archive"));
    f.processor.setParameterValue ("seq_clock", 6.0f);
    f.editor->filesDropped ({ broken.getFullPathName() }, 10, 10);
    EXPECT_EQ (valueOf (f.processor, "seq_clock"), 6.0f);
    EXPECT_EQ (f.notice(), "The preset was not loaded.\n\"Broken.zip\" is no preset archive.");
    EXPECT_TRUE (f.editor->getMessageWindow()->isVisible());
    EXPECT_EQ (f.editor->getMessageWindow()->boxColour.getARGB(), 0xff414b64u);

    // A save that cannot be written is reported the same way.
    // The knob moved above marks the name modified; the failed save keeps that name.
    ASSERT_TRUE (runMessageLoopUntil ([&f] { return f.shownName() == "*Dropped"; }));
    ASSERT_TRUE (f.presets.getChildFile ("Pad.zip").createDirectory());
    f.typedName = "Pad";
    f.click (Menu::saveAsButton);
    EXPECT_TRUE (f.notice().startsWith ("The preset \"Pad\" was not saved.\n"));
    EXPECT_EQ (f.shownName(), "*Dropped");
}

TEST (EditorMainMenu, CommandsReachTheirTargets)
{
    PresetEditor f;

    f.editor->handleMenuResult (aboutItemId);
    EXPECT_EQ (f.notice(), KwMainMenuHandler::getAboutText());
    EXPECT_EQ (f.editor->getMessageWindow()->getBounds(), f.editor->getLocalBounds());
    EXPECT_EQ (f.editor->getMessageWindow()->boxColour.getARGB(), 0xff202020u);

    f.processor.setParameterValue ("seq_clock", 2.0f);
    f.processor.setCurrentPresetFile (f.presets.getChildFile ("Bass.zip").getFullPathName());
    f.editor->handleMenuResult (initialiseAllItemId);
    EXPECT_EQ (valueOf (f.processor, "seq_clock"), 7.0f);
    EXPECT_EQ (f.shownName(), "init*");
    EXPECT_TRUE (f.processor.currentPresetFile.isEmpty());

    // An existing preset folder goes to the desktop (none here: nothing shows).
    f.editor->handleMenuResult (openPresetFolderItemId);
    dispatchPendingMessages();
    EXPECT_EQ (f.callOut(), nullptr);

    // A missing one, or a file in its place, is reported at the "Menu" button.
    for (const auto& missing : { f.presets.getChildFile ("gone"), f.presets.getChildFile ("file.zip") })
    {
        if (missing.getFileName() == "file.zip")
        {
            ASSERT_TRUE (missing.replaceWithText ("x"));
        }
        f.processor.presetLocation = missing.getFullPathName();
        f.editor->handleMenuResult (openPresetFolderItemId);
        // The box closes itself after 200 ms outside a foreground process: looked for at once.
        runMessageLoopUntil ([&] { return f.callOut() != nullptr; });

        auto* box = f.callOut();
        ASSERT_NE (box, nullptr);
        KwMessageWindow* window = nullptr;
        for (auto* child : box->getChildren())
            if (auto* w = dynamic_cast<KwMessageWindow*> (child))
                window = w;
        ASSERT_NE (window, nullptr);
        EXPECT_EQ (window->message, "Preset folder not found");
        const auto& menuButton = f.menuBar().getButton (Menu::menuButton);
        EXPECT_GE (box->getY(), f.editor->getLocalArea (&menuButton, menuButton.getLocalBounds()).getCentreY());
        box->dismiss();
        dispatchPendingMessages();
    }
}
