/*
 * Asks the system for a preset file or folder without blocking. Each question builds a
 * juce::FileChooser, and launch keeps it in the single member while it is open, then passes the
 * result (juce::File() on cancel) to the caller's function; fileForChoice turns a save choice into
 * the file to write.
 */
#include "gui/kit/PresetFileChooser.h"

void PresetFileChooser::askForFileToSave (const juce::File& startFolder, const juce::String& extension,
                                          std::function<void (const juce::File&)> onChosen)
{
    launch (std::make_unique<juce::FileChooser> ("save preset as...", startFolder, "*" + extension),
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::warnAboutOverwriting,
            std::move (onChosen));
}

void PresetFileChooser::askForFolder (const juce::File& startFolder, std::function<void (const juce::File&)> onChosen)
{
    launch (std::make_unique<juce::FileChooser> ("Select Preset Folder", startFolder, juce::String()),
            juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories, std::move (onChosen));
}

// Case is ignored: with the extension ".preset", "Pad.PRESET" is kept, "Pad" becomes "Pad.preset"
// and "Pad.txt" becomes "Pad.txt.preset".
juce::File PresetFileChooser::fileForChoice (const juce::File& chosen, const juce::String& extension)
{
    if (chosen.getFileExtension().equalsIgnoreCase (extension))
        return chosen;

    return juce::File (chosen.getFullPathName() + extension);
}

void PresetFileChooser::launch (std::unique_ptr<juce::FileChooser> dialog, int flags,
                                std::function<void (const juce::File&)> onChosen)
{
    // Replacing the member destroys any chooser still open, so the newer question wins; keeping it
    // here lets the chooser outlive this call until its callback runs.
    chooser = std::move (dialog);
    chooser->launchAsync (flags, [onChosen = std::move (onChosen)] (const juce::FileChooser& shown) { onChosen (shown.getResult()); });
}
