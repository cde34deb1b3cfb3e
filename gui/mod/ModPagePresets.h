#pragma once

#include "gui/kit/PresetFileChooser.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class PluginSettingState;

// The preset files and the clipboard of a modulator kind page (the step LFO, the MPE
// envelope): the preset menu with its fixed items and the folder's presets, saving over
// the current file or under a new name, loading a listed file, copy and paste, opening
// and choosing the preset folder. The page supplies its document and applies one it is
// given. Every file is written in one step (an existing file stays as it was when the
// write fails), every document from a file or the clipboard is read with the care any
// outside text needs, and every failure reaches the user through `reportFailure` and
// changes nothing else. Menus, questions and choosers never block.
class ModPagePresets
{
public:
    enum MenuItem
    {
        saveItem = 1000,
        saveAsItem = 1001,
        copyItem = 1002,
        pasteItem = 1003,
        openFolderItem = 1004,
        setFolderItem = 1005,
        firstPresetItem = 1006
    };

    enum class Destination
    {
        file,
        clipboard
    };

    // Documents are a few kilobytes; longer files or clipboard texts are not read.
    static constexpr int maximumDocumentSize = 1024 * 1024;

    // Asks for a file or folder starting at the first argument; hands the choice, or
    // juce::File() when the user cancelled, to the second.
    using FileQuestion = std::function<void (const juce::File&, std::function<void (const juce::File&)>)>;
    // Asks whether a file may be replaced; runs the argument only when the user agrees.
    using ReplaceQuestion = std::function<void (std::function<void()>)>;

    explicit ModPagePresets (const juce::String& extension);
    ~ModPagePresets();

    // Takes the preset folder from the given setting of the editor that encloses the
    // page (none without one), stores a chosen folder there and reports failures in that
    // editor's message window (or the log without an editor).
    void useEditorOf (juce::Component& page, juce::File PluginSettingState::*folderSetting);

    // "Save", "Save as...", "Copy to Clipboard", "Paste From Clipboard", the folder's
    // presets (every sub-folder as a sub-menu of its own, then the folder's own files;
    // left out without a folder), "Open Preset Folder" and "Set Preset Folder".
    // Rescans the folder into presetFiles.
    juce::PopupMenu buildMenu();

    // Carries out a menu item; IDs the menu does not hold do nothing.
    void handleMenuResult (int itemId);

    // Shows the menu without blocking; a choice is carried out unless the owner has
    // gone away by then, and onClosed runs whenever the menu closes. Without a screen
    // (a headless run) nothing opens.
    void showMenu (juce::Component& owner, const juce::PopupMenu::Options& options,
                   std::function<void()> onClosed = nullptr);

    void saveOver();
    void saveAs();
    bool loadIndex (int index);
    void copy();
    bool paste();
    void openFolder();
    void chooseFolder();

    // The index of the listed file after (or before) the given one, wrapping at both
    // ends, after a fresh scan of the folder; 0 when no path is given or nothing is
    // listed. From a file no longer listed, next is the first and previous the last.
    int adjacentIndex (bool next, const juce::String& path);

    // Where the pages' presets differ. "Save" over the current file: whether the
    // document is named after that file (rather than the pattern's current name), and
    // whether a folder of it that has gone away is made again (rather than reported).
    bool saveOverNamesAfterFile = false;
    bool saveOverMakesFolders = true;
    // Whether "Save as..." starts in the folder last saved into (else the preset folder).
    bool saveAsStartsInLastFolder = true;

    // What the page supplies.
    std::function<juce::File()> getPresetFolder;   // juce::File() when there is none
    std::function<void (const juce::File&)> storePresetFolder;
    std::function<std::unique_ptr<juce::XmlElement> (Destination, const juce::String& presetName)> createDocument;
    // Applies a document; a failed result has changed nothing.
    std::function<juce::Result (const juce::XmlElement&, Destination)> applyDocument;
    std::function<void (const juce::String&)> reportFailure;
    std::function<void()> folderNotFound;

    // The system's dialogs and clipboard unless a test answers in their place.
    FileQuestion chooseFileToSave, chooseDirectory;
    ReplaceQuestion confirmOverwrite;
    std::function<void (const juce::String&)> copyToClipboard;
    std::function<juce::String()> readClipboard;
    // The component the system's question box belongs to, and the menu's look.
    juce::Component::SafePointer<juce::Component> dialogOwner;
    juce::LookAndFeel* menuLook = nullptr;

    const juce::String extension;
    juce::String currentPresetFile, lastSaveFolder;
    juce::Value presetName;
    juce::Array<juce::File> presetFiles;

private:
    bool write (const juce::File& target, const juce::String& name, bool createFolders);
    void writeChosenFile (const juce::File& chosen);
    // The document of a text from outside, or null with the reason why.
    std::unique_ptr<juce::XmlElement> parse (const juce::String& text, juce::String& problem) const;
    void report (const juce::String& what, const juce::String& why) const;

    void launchOverwriteQuestion (std::function<void()> onConfirmed);

    PresetFileChooser fileChooser;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModPagePresets)
    JUCE_DECLARE_NON_COPYABLE (ModPagePresets)
};
