#pragma once

#include "gui/kit/KwEditorBase.h"
#include "gui/kit/KwMessageWindow.h"
#include "gui/main/KwMainMenuHandler.h"
#include "gui/main/KwVarnolt2_MainPanel.h"
#include "gui/main/PresetArchiveOperations.h"
#include "gui/main/KwBrakka2_MidiMapPanel.h"
#include "gui/main/MyDocumentWindowForMap.h"

class Kwvarnolt2_freeAudioProcessor;

// The plug-in's window. It sizes itself from the base size of 1140 x 650 and the scale kept
// in the settings file, keeps the aspect of the visible panels, remembers a new size after a
// pause in resizing, carries the menu commands and the preset operations, loads preset
// archives dropped on it and refreshes its panels after every state load. Panels reach the
// processor through the editor above them.
class Kwvarnolt2_freeAudioProcessorEditor : public KwEditorBase,
                                            public juce::MultiTimer,
                                            public KwMainMenuHandler,
                                            public juce::FileDragAndDropTarget,
                                            public juce::DragAndDropContainer
{
public:
    // The command the processor posts after every state load.
    static constexpr int refreshAfterStateLoad = 1;
    static constexpr int sizeSavingTimer = 0;
    static constexpr int sizeSavingDelayMs = 300;

    explicit Kwvarnolt2_freeAudioProcessorEditor (Kwvarnolt2_freeAudioProcessor& processor);
    ~Kwvarnolt2_freeAudioProcessorEditor() override;

    // Sizing: the height that goes with the width and the bottom panel; resizability, limits
    // and aspect for the current bottom-panel state; showing or hiding the bottom panel.
    void applyBottomPanelHeight();
    void updateResizeLimits (bool cornerResizer);
    void setBottomPanelShown (bool shown);

    // One step back or forward in the parameters' undo history, when there is one.
    void undoOrRedo (bool redo);

    // Opens the "Midi Input Map" window over the editor, or places it again when it is open.
    void showMidiMapWindow();

    // Shows a notice over the whole editor until it is clicked; it replaces any earlier one.
    void showMessage (const juce::String& text, juce::Colour fill, juce::Colour textColour);
    // A file that could not be written or read, as a notice in the message window.
    void reportFailure (const juce::String& text) override;

    //==============================================================================
    // Menus and whole-plug-in presets (Kwvarnolt2_freeAudioProcessorEditorPresets.cpp).

    // Carries out a command of the main menu, the menu bar or a preset-menu item.
    void handleMenuResult (int itemId);
    // Save as when asked to or when there is no current preset file, else save over it.
    void savePreset (bool saveAs);
    // Reads a preset archive into the plug-in's state.
    void loadPresetFile (const juce::File& file);
    // Loads the archive of a preset-menu item and makes it the current preset.
    void loadPresetFromMenu (int itemId);
    // The previous or next archive of the preset folder.
    void selectAdjacentPreset (bool next);
    // The menus behind the menu bar's preset-name and "Menu" buttons.
    void showPresetMenu (juce::Button& presetButton);
    void showMainMenu (juce::Button& menuButton);

    // The archive a drop would load: the first file when its extension is exactly ".zip".
    static juce::File presetArchiveInDrop (const juce::StringArray& files);

    //==============================================================================
    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;
    void timerCallback (int timerId) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    KwMessageWindow* getMessageWindow() const noexcept override { return messageWindow.get(); }
    KwVarnolt2_MainPanel* getMainPanel() const noexcept { return mainPanel.get(); }
    Kwvarnolt2_freeAudioProcessor& getProcessor() const noexcept { return audioProcessor; }
    PresetArchiveOperations& getPresetOperations() noexcept { return presetOperations; }
    MyDocumentWindowForMap& getMidiMapWindow() noexcept { return midiMapWindow; }
    KwBrakka2_MidiMapPanel& getMidiMapPanel() noexcept { return midiMapPanel; }
    double getAspectRatio() const noexcept { return aspectRatio; }

private:
    void initialiseAllParameters();
    void openPresetFolder();

    Kwvarnolt2_freeAudioProcessor& audioProcessor;
    juce::ValueTree uiState;
    // The MIDI map window lives as long as the editor, a child of it only while open.
    MyDocumentWindowForMap midiMapWindow;
    KwBrakka2_MidiMapPanel midiMapPanel;
    double aspectRatio;
    std::unique_ptr<KwVarnolt2_MainPanel> mainPanel;
    std::unique_ptr<KwMessageWindow> messageWindow;
    // Reports its failures in the message window.
    PresetArchiveOperations presetOperations;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Kwvarnolt2_freeAudioProcessorEditor)
};
