#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The system's choosers a preset mechanism asks with: a file to save a preset of one
// extension in, and a preset folder. Both run without blocking and hand the choice, or
// juce::File() when the user cancelled, to the given function; a new question replaces
// one still open.
class PresetFileChooser
{
public:
    // "save preset as...", starting in the folder and showing the extension's files;
    // the system warns before an existing file is replaced.
    void askForFileToSave (const juce::File& startFolder, const juce::String& extension,
                           std::function<void (const juce::File&)> onChosen);

    // "Select Preset Folder", starting in the folder.
    void askForFolder (const juce::File& startFolder, std::function<void (const juce::File&)> onChosen);

    // The file a save choice stands for: the extension is added to the whole name
    // unless it already ends in it (in any case).
    static juce::File fileForChoice (const juce::File& chosen, const juce::String& extension);

private:
    void launch (std::unique_ptr<juce::FileChooser> dialog, int flags, std::function<void (const juce::File&)> onChosen);

    std::unique_ptr<juce::FileChooser> chooser;
};
