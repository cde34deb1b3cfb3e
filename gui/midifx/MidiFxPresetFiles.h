#pragma once

#include "gui/kit/PresetFileChooser.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The preset files of one effect unit, or of the whole rack: the menu list built
// from the preset folder, saving over the current file or under a new name,
// loading a listed file and stepping through the list. Every file is written in
// one step (an existing file stays as it was when the write fails) and every file
// is read with the care a file from outside needs; failures reach the user
// through `reportFailure` and change nothing else.
class MidiFxPresetFiles
{
public:
    // Preset files are a few kilobytes; anything larger is not read.
    static constexpr int maximumFileSize = 4 * 1024 * 1024;

    // Asks for a file or folder, starting at the first argument; hands the choice,
    // or juce::File() when the user cancelled, to the second.
    using FileQuestion = std::function<void (const juce::File&, std::function<void (const juce::File&)>)>;

    // The items unit and rack menus share.
    enum FileMenuItem
    {
        saveItem = 1000,
        saveAsItem = 1001,
        openFolderItem = 1002,
        setFolderItem = 1003
    };

    MidiFxPresetFiles (const juce::String& extension, int firstItemId, bool savedFileBecomesCurrent);
    ~MidiFxPresetFiles();

    // The first groups of a unit or rack menu: the "Preset" sub-menu listing the
    // folder (left out without a folder), then "Save", "Save as...", "Open Preset
    // Folder" and "Set Preset Folder".
    juce::PopupMenu buildFileMenu (const juce::File& folder);

    // Carries out one of those items and answers true; false for any other item.
    // "Save" over a listed preset asks first (askToOverwrite); a chosen folder
    // goes to storeFolder.
    bool handleFileMenuItem (int itemId, const juce::File& folder, const std::function<void()>& askToOverwrite,
                             std::function<void (const juce::File&)> storeFolder);

    // The folder's presets as a menu: every sub-folder at any depth a sub-menu of
    // its own with its own files (hidden ones too), then the folder's own files;
    // item ID firstItemId + n loads files[n]. The current preset is ticked, its
    // path compared ignoring case.
    juce::PopupMenu buildList (const juce::File& folder);

    // Whether the current preset is one of those the last list showed.
    bool currentIsListed() const;

    // Writes over the current preset file; with none, saves under a new name.
    void saveOver (const juce::File& folder);
    // Asks for a name in the folder and writes the preset there. A folder that is
    // not there is reported through folderNotFound.
    void saveAs (const juce::File& folder);

    // Loads a listed preset, which becomes the current one (also when it cannot
    // be read). Indices outside the list do nothing.
    bool loadIndex (int index);
    bool loadItem (int itemId) { return loadIndex (itemId - firstItemId); }

    // Lists the folder again and loads the preset after (or before) the current
    // one, wrapping round; without a current preset the first (or the last).
    bool cycle (bool forward, const juce::File& folder);

    // Asks for a preset folder, starting at the parent of the current one.
    void chooseFolder (const juce::File& currentFolder, std::function<void (const juce::File&)> onChosen);

    // The file a save-as choice stands for: the extension is added unless the
    // name already ends in it (in any case).
    juce::File fileForChoice (const juce::File& chosen) const;

    // What the owner supplies: the document of a preset of a given name, what to
    // do with a loaded preset, and how to tell the user.
    std::function<std::unique_ptr<juce::XmlElement> (const juce::String&)> createDocument;
    std::function<void (const juce::ValueTree&)> loadTree;
    std::function<void (const juce::String&)> reportFailure;
    std::function<void()> folderNotFound;

    // The system's dialogs unless a test answers in their place.
    FileQuestion chooseFileToSave;
    FileQuestion chooseDirectory;

    const juce::String extension;
    const int firstItemId;
    const bool savedFileBecomesCurrent;
    juce::String currentPath;
    juce::Array<juce::File> files;

private:
    bool write (const juce::File& target);
    void report (const juce::String& text) const;

    PresetFileChooser fileChooser;

    JUCE_DECLARE_NON_COPYABLE (MidiFxPresetFiles)
};
