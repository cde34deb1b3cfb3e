#include "gui/midifx/MidiFxPresetFiles.h"

#include "gui/kit/DesktopOpener.h"
#include "gui/kit/DocumentTree.h"
#include "gui/kit/PresetFileReader.h"
#include "gui/kit/PresetFileWriter.h"
#include "gui/kit/PresetFolderMenu.h"

MidiFxPresetFiles::MidiFxPresetFiles (const juce::String& fileExtension, int firstId, bool savedBecomesCurrent)
    : extension (fileExtension), firstItemId (firstId), savedFileBecomesCurrent (savedBecomesCurrent)
{
    chooseFileToSave = [this] (const juce::File& start, std::function<void (const juce::File&)> answer)
    {
        chooser = std::make_unique<juce::FileChooser> ("save preset as...", start, "*" + extension);
        chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [answer] (const juce::FileChooser& dialog) { answer (dialog.getResult()); });
    };

    chooseDirectory = [this] (const juce::File& start, std::function<void (const juce::File&)> answer)
    {
        chooser = std::make_unique<juce::FileChooser> ("Select Preset Folder", start, juce::String());
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                              [answer] (const juce::FileChooser& dialog) { answer (dialog.getResult()); });
    };
}

MidiFxPresetFiles::~MidiFxPresetFiles() = default;

juce::PopupMenu MidiFxPresetFiles::buildList (const juce::File& folder)
{
    files.clear();
    if (folder == juce::File() || ! folder.isDirectory())
        return {};

    bool currentFound = false;
    return PresetFolderMenu::build (folder, "*" + extension, currentPath, files, currentFound, firstItemId);
}

juce::PopupMenu MidiFxPresetFiles::buildFileMenu (const juce::File& folder)
{
    juce::PopupMenu menu;
    if (folder != juce::File())
        menu.addSubMenu ("Preset", buildList (folder), true);
    else
        files.clear();

    menu.addSeparator();
    menu.addItem (saveItem, "Save");
    menu.addItem (saveAsItem, "Save as...");
    menu.addSeparator();
    menu.addItem (openFolderItem, "Open Preset Folder");
    menu.addItem (setFolderItem, "Set Preset Folder");
    menu.addSeparator();
    return menu;
}

bool MidiFxPresetFiles::handleFileMenuItem (int itemId, const juce::File& folder, const std::function<void()>& askToOverwrite,
                                            std::function<void (const juce::File&)> storeFolder)
{
    switch (itemId)
    {
        case saveItem:
            if (currentIsListed() && askToOverwrite != nullptr)
                askToOverwrite();
            else
                saveAs (folder);
            return true;

        case saveAsItem:
            saveAs (folder);
            return true;

        case openFolderItem:
            if (! DesktopOpener::openFolder (folder) && folderNotFound != nullptr)
                folderNotFound();
            return true;

        case setFolderItem:
            chooseFolder (folder, std::move (storeFolder));
            return true;

        default:
            return false;
    }
}

bool MidiFxPresetFiles::currentIsListed() const
{
    if (currentPath.isEmpty())
        return false;

    for (const auto& file : files)
        if (file.getFullPathName() == currentPath)
            return true;
    return false;
}

juce::File MidiFxPresetFiles::fileForChoice (const juce::File& chosen) const
{
    if (chosen.getFileExtension().equalsIgnoreCase (extension))
        return chosen;
    return juce::File (chosen.getFullPathName() + extension);
}

void MidiFxPresetFiles::report (const juce::String& text) const
{
    if (reportFailure != nullptr)
        reportFailure (text);
}

bool MidiFxPresetFiles::write (const juce::File& target)
{
    const auto name = target.getFileNameWithoutExtension();
    const auto document = createDocument != nullptr ? createDocument (name) : nullptr;

    const auto written = document != nullptr ? PresetFileWriter::writeXml (target, *document)
                                             : juce::Result::fail ("There is nothing to save.");
    if (written.failed())
    {
        report ("The preset \"" + name + "\" was not saved.\n" + written.getErrorMessage());
        return false;
    }

    return true;
}

void MidiFxPresetFiles::saveOver (const juce::File& folder)
{
    if (currentPath.isEmpty() || ! juce::File::isAbsolutePath (currentPath))
    {
        saveAs (folder);
        return;
    }

    write (juce::File (currentPath));
}

void MidiFxPresetFiles::saveAs (const juce::File& folder)
{
    if (folder == juce::File() || ! folder.isDirectory())
    {
        if (folderNotFound != nullptr)
            folderNotFound();
        return;
    }

    chooseFileToSave (folder, [this] (const juce::File& chosen)
    {
        if (chosen == juce::File())
            return;

        const auto target = fileForChoice (chosen);
        if (write (target) && savedFileBecomesCurrent)
            currentPath = target.getFullPathName();
    });
}

bool MidiFxPresetFiles::loadIndex (int index)
{
    if (! juce::isPositiveAndBelow (index, files.size()))
        return false;

    const auto file = files.getReference (index);
    if (! file.existsAsFile())
    {
        report ("The preset was not loaded.\n\"" + file.getFileName() + "\" is no longer there.");
        return false;
    }

    currentPath = file.getFullPathName();

    const auto read = PresetFileReader::readXml (file, maximumFileSize);
    if (read.document == nullptr)
    {
        report ("The preset was not loaded.\n" + read.problem);
        return false;
    }

    if (loadTree != nullptr)
        loadTree (DocumentTree::fromXml (*read.document));
    return true;
}

bool MidiFxPresetFiles::cycle (bool forward, const juce::File& folder)
{
    if (folder != juce::File())
        buildList (folder);

    const int count = files.size();
    int index = -1;

    if (currentPath.isEmpty())
    {
        index = forward ? 0 : count - 1;
    }
    else if (count > 0)
    {
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
            if (files.getReference (i).getFullPathName() == currentPath)
                found = i;

        if (found < 0)
            index = 0;
        else if (forward)
            index = found == count - 1 ? 0 : found + 1;
        else
            index = found == 0 ? count - 1 : found - 1;
    }

    return loadIndex (index);
}

void MidiFxPresetFiles::chooseFolder (const juce::File& currentFolder, std::function<void (const juce::File&)> onChosen)
{
    chooseDirectory (currentFolder.getParentDirectory(), [onChosen] (const juce::File& chosen)
    {
        if (chosen != juce::File() && chosen.isDirectory() && onChosen != nullptr)
            onChosen (chosen);
    });
}
