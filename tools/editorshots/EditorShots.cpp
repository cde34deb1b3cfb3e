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

struct Page
{
    const char* name;
    int resizeItem;                              // the "Resize" menu item the page opens at
    std::function<void (Editor&)> prepare;       // brings the editor into the page's state
};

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
// Plays the sequencer in a mode for about a bar, as a host does, then hands the editor what
// the engine published. A page drawn off screen does not follow published values by itself,
// so the step marker and the Euclid patterns are passed on here.
void playMode (Editor& editor, int mode)
{
    auto& processor = editor.getProcessor();
    auto* modeParameter = processor.getValueTreeState().getParameter ("seq_mode");
    modeParameter->setValueNotifyingHost (modeParameter->convertTo0to1 ((float) mode));

    FakePlayHead playHead;
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 512);

    for (int block = 0; block < 150; ++block)
    {
        playHead.ppq = (double) block * 512.0 / 22050.0;
        midi.clear();
        processor.processBlock (audio, midi);
    }

    processor.setPlayHead (nullptr);
    const int step = (int) processor.getMainEngine()->stepDisplay.load();
    processor.stepDisplay = step;
    runMessageLoopFor (50);

    auto& area = sequencerMode (editor);
    area.hexaPanel.hexagonPanel.showStep (step);
    area.euclidPanel.rhythmDisplay.takePublishedPatterns();
    area.euclidPanel.rhythmDisplay.renderImage (true, step);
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
        { "editor-1x-hexa-playing", scale100, [] (Editor& e) { playMode (e, 4); } },
        { "editor-2x-hexa-playing", scale200, [] (Editor& e) { playMode (e, 4); } },
        { "editor-1x-euclid-playing", scale100, [] (Editor& e) { playMode (e, 5); } },
        { "editor-2x-euclid-playing", scale200, [] (Editor& e) { playMode (e, 5); } },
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
