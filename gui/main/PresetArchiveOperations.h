#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class Kwvarnolt2_freeAudioProcessor;
class KwMainMenuHandler;

// The editor's whole-plug-in preset operations: save as, save over the current
// archive, load an archive, load a preset-menu item and step to the previous or
// next preset, with the name and path bookkeeping in the processor's settings
// state. Every failure is handed to `reportFailure` (the editor's message
// window) and changes nothing: an archive is written in one step and the preset
// name and path change only after it was written; an archive that cannot be read
// leaves the state, the name and the path as they were (only the arrows move on).
class PresetArchiveOperations
{
public:
    using FailureReport = std::function<void (const juce::String&)>;
    // Asks for the file to save to, starting in the folder; hands the chosen file,
    // or juce::File() when the user cancelled, to the second argument.
    using SaveFileQuestion = std::function<void (const juce::File&, std::function<void (const juce::File&)>)>;
    // Asks whether an existing archive may be replaced; runs the second argument
    // only when the user agrees.
    using ReplaceQuestion = std::function<void (const juce::File&, std::function<void()>)>;

    PresetArchiveOperations (Kwvarnolt2_freeAudioProcessor& processor, KwMainMenuHandler& menuHandler,
                             FailureReport reportFailure);
    ~PresetArchiveOperations();

    // Save as when asked to, or when there is no current archive; else saves
    // over the current archive (the menu bar has asked before).
    void savePreset (bool saveAs);

    // Reads an archive into the plug-in state; the current path stays as it is.
    bool loadPresetFile (const juce::File& archive);

    // Loads a preset-menu item and makes it the current archive. The arrows step on
    // from the item also when it cannot be loaded.
    bool loadPresetFromMenu (int itemId);

    // Loads the archive before or after the arrows' position in the preset folder.
    bool selectAdjacentPreset (bool next);

    // The archive a save-as choice stands for: a final ".zip" (this case only) is
    // dropped and ".kwpreset" added unless the name already ends in it (any
    // case); the archive is that name with ".zip" in place of ".kwpreset".
    // So "Bass", "Bass.zip" and "Bass.kwpreset" all give "Bass.zip".
    static juce::File archiveForChoice (const juce::File& chosen);

    // The system's save dialog and an alert window unless a test replaces them.
    SaveFileQuestion chooseFileToSave;
    ReplaceQuestion confirmReplace;

private:
    void saveAsNewFile();
    void saveChosenFile (const juce::File& chosen);
    bool writeArchive (const juce::File& archive, bool createFolders);
    void report (const juce::String& what, const juce::String& why) const;

    void launchSaveDialog (const juce::File& startFolder, std::function<void (const juce::File&)> onChosen);
    void launchReplaceQuestion (const juce::File& archive, std::function<void()> onConfirmed);

    Kwvarnolt2_freeAudioProcessor& processor;
    KwMainMenuHandler& menuHandler;
    FailureReport reportFailure;
    std::unique_ptr<juce::FileChooser> saveDialog;
    juce::Component::SafePointer<juce::AlertWindow> replaceQuestion;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetArchiveOperations)
    JUCE_DECLARE_NON_COPYABLE (PresetArchiveOperations)
};
