#include "tools/editorshots/EditorShots.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/main/MainMenuItemId.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"

#include "MessageLoop.h"
#include "SequencerTestRig.h"

#include <functional>

namespace
{
using Editor = Kwvarnolt2_freeAudioProcessorEditor;

using Processor = Kwvarnolt2_freeAudioProcessor;

struct Page
{
    const char* name;
    int resizeItem;                              // the "Resize" menu item the page opens at
    std::function<void (Editor&)> prepare;       // brings the editor into the page's state
    std::function<void (Processor&)> setUp = {}; // brings the plug-in into it before the editor opens
};

void setSequencerMode (Processor& processor, int mode)
{
    auto* parameter = processor.getValueTreeState().getParameter ("seq_mode");
    parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) mode));
}

// Plays a little more than a quarter of a bar at 120 bpm, as a host with a running
// transport does, and lets the plug-in publish the step its engine plays.
void playSomeSteps (Processor& processor)
{
    FakePlayHead playHead;
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;

    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 512);

    for (int block = 0; block < 26; ++block)
    {
        playHead.ppq = block * 512 / 22050.0;
        midi.clear();
        processor.processBlock (audio, midi);
    }

    processor.setPlayHead (nullptr);
    runMessageLoopFor (100);
}

// A step value that arrives while the sequencer panel is on screen lights its lamp; the
// pages are drawn off screen, so the Dark page hands it on as the screen would.
void showPlayedDarkStep (Editor& editor)
{
    auto& processor = dynamic_cast<Processor&> (*editor.getAudioProcessor());
    editor.getMainPanel()->seqModePanel->darkPanel.showStep ((int) processor.stepDisplay.getValue());
}

juce::Image drawEditor (Editor& editor)
{
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (image);
    editor.paintEntireComponent (g, true);
    return image;
}

void clickMenuBarButton (Editor& editor, KwVarnolt2_MenuPanel::Element element)
{
    editor.getMainPanel()->menuPanel.getButton (element).triggerClick();
    // Clicks and call-out boxes arrive through the message queue.
    runMessageLoopFor (100);
}

KwVarn2_SeqModeMainPanel& sequencerMode (Editor& editor)
{
    return *editor.getMainPanel()->seqModePanel;
}

// Clicks the bottom area's page selector: 0 modulation, 1 snapshots, 2 trigger, 3 MIDI map.
void showBottomPage (Editor& editor, int page)
{
    sequencerMode (editor).bottomSelector.buttons[page].triggerClick();
    runMessageLoopFor (50);
}
} // namespace

std::vector<SheetFiles::Picture> EditorShots::drawAll()
{
    constexpr int scale100 = firstResizeItemId + 5;
    constexpr int scale130 = firstResizeItemId + 8;
    constexpr int scale200 = lastResizeItemId;

    const Page pages[] = {
        { "editor-1x", scale100, {} },
        { "editor-1.3x", scale130, {} },
        { "editor-2x", scale200, {} },
        { "editor-1x-bottom-hidden", scale100,
          [] (Editor& e) { clickMenuBarButton (e, KwVarnolt2_MenuPanel::bottomButton); } },
        { "editor-1x-save-prompt", scale100,
          [] (Editor& e) { clickMenuBarButton (e, KwVarnolt2_MenuPanel::saveButton); } },
        { "editor-1x-about", scale100, [] (Editor& e) { e.handleMenuResult (aboutItemId); } },
        // The private folder has no preset folder yet.
        { "editor-1x-preset-folder-not-found", scale100,
          [] (Editor& e)
          {
              e.handleMenuResult (openPresetFolderItemId);
              runMessageLoopFor (100);
          } },
        { "editor-1x-load-failure", scale100,
          [] (Editor& e)
          {
              const auto broken = PlatformPaths::getTemporaryFolder().getChildFile ("Broken.zip");
              broken.getParentDirectory().createDirectory();
              broken.replaceWithText ("no archive");
              e.filesDropped ({ broken.getFullPathName() }, 0, 0);
              broken.deleteFile();
          } },
        { "editor-1x-page-mod", scale100, [] (Editor& e) { showBottomPage (e, 0); } },
        { "editor-1x-page-snap", scale100, [] (Editor& e) { showBottomPage (e, 1); } },
        { "editor-1x-page-trig", scale100, [] (Editor& e) { showBottomPage (e, 2); } },
        { "editor-1x-page-midimap", scale100, [] (Editor& e) { showBottomPage (e, 3); } },
        { "editor-1x-midimap-window", scale100,
          [] (Editor& e)
          {
              showBottomPage (e, 3);
              sequencerMode (e).midiMapOverview.mapEditorButton.triggerClick();
              runMessageLoopFor (50);
          } },
        { "editor-1x-floating-window", scale100, [] (Editor& e) { sequencerMode (e).showModUnitWindow (0); } },
        { "editor-1x-mode-acid", scale100, {}, [] (Processor& p) { setSequencerMode (p, 0); } },
        { "editor-1x-mode-dark", scale100, {}, [] (Processor& p) { setSequencerMode (p, 1); } },
        { "editor-1x-mode-m5816", scale100, {}, [] (Processor& p) { setSequencerMode (p, 2); } },
        { "editor-1x-mode-step16", scale100, {}, [] (Processor& p) { setSequencerMode (p, 3); } },
        { "editor-1x-mode-hexa", scale100, {}, [] (Processor& p) { setSequencerMode (p, 4); } },
        { "editor-1x-mode-euclid", scale100, {}, [] (Processor& p) { setSequencerMode (p, 5); } },
        { "editor-1x-m5816-playing", scale100, {}, [] (Processor& p) { setSequencerMode (p, 2); playSomeSteps (p); } },
        { "editor-2x-m5816-playing", scale200, {}, [] (Processor& p) { setSequencerMode (p, 2); playSomeSteps (p); } },
        { "editor-1x-dark-playing", scale100, showPlayedDarkStep, [] (Processor& p) { setSequencerMode (p, 1); playSomeSteps (p); } },
        { "editor-2x-dark-playing", scale200, showPlayedDarkStep, [] (Processor& p) { setSequencerMode (p, 1); playSomeSteps (p); } },
    };

    // Settings and presets of a private folder: drawing never touches the user's files.
    const auto home = juce::File::createTempFile ("editorshots");
    const PlatformPaths::ScopedOverride paths (home);
    std::vector<SheetFiles::Picture> pictures;

    {
        Kwvarnolt2_freeAudioProcessor processor;
        processor.setPresetName ("Preset");

        for (const auto& page : pages)
        {
            processor.uiStateTree.setProperty ("bottompanel", true, nullptr);
            processor.uiStateTree.setProperty ("modsnapwndw", 0, nullptr);
            setSequencerMode (processor, 0);
            processor.stepDisplay = -1;

            if (page.setUp)
                page.setUp (processor);

            Editor editor (processor);
            editor.handleMenuResult (page.resizeItem);

            if (page.prepare)
                page.prepare (editor);

            pictures.push_back ({ page.name, drawEditor (editor) });
        }
    }

    home.deleteRecursively();
    return pictures;
}
