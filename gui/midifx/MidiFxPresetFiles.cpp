/*
 * Manages one preset folder. buildList fills `files` and numbers the menu items, and loadIndex,
 * loadItem, cycle and currentIsListed all index into that last list built. currentPath ties these
 * together: loading sets it, a save-as may set it, and saveOver, the menu's tick and cycle's step
 * all start from it. Writing and reading go through the owner's createDocument and loadTree
 * callbacks. The file and folder dialogs run through replaceable FileQuestion functions whose
 * answers arrive later.
 */
#include "gui/midifx/MidiFxPresetFiles.h"

#include "gui/kit/DesktopOpener.h"
#include "gui/kit/DocumentTree.h"
#include "gui/kit/PresetFileReader.h"
#include "gui/kit/PresetFileWriter.h"
#include "gui/kit/PresetFolderMenu.h"

MidiFxPresetFiles::MidiFxPresetFiles (const juce::String& fileExtension, int firstId, bool savedBecomesCurrent)
    : extension (fileExtension), firstItemId (firstId), savedFileBecomesCurrent (savedBecomesCurrent)
{
    // By default, both questions go to the member fileChooser; saves pass the stored extension.
    chooseFileToSave = [this] (const juce::File& start, std::function<void (const juce::File&)> answer)
    { fileChooser.askForFileToSave (start, extension, std::move (answer)); };
    chooseDirectory = [this] (const juce::File& start, std::function<void (const juce::File&)> answer)
    { fileChooser.askForFolder (start, std::move (answer)); };
}

MidiFxPresetFiles::~MidiFxPresetFiles() = default;

juce::PopupMenu MidiFxPresetFiles::buildList (const juce::File& folder)
{
    // The old list is dropped first, so a missing folder leaves no stale entries for loadItem to
    // reach.
    files.clear();
    if (folder == juce::File() || ! folder.isDirectory())
        return {};

    // Unlike the modulation pages' menus, these list the hidden presets of the
    // sub-folders too; only the preset folder's own hidden files stay out.
    juce::PopupMenu menu;
    // Items are numbered from firstItemId in the order files are appended, and currentPath decides
    // which item is ticked.
    PresetFolderMenu::addFlat (menu, folder, "*" + extension, files, firstItemId, currentPath,
                               PresetFolderMenu::HiddenFilesInSubFolders::listed);
    return menu;
}

juce::PopupMenu MidiFxPresetFiles::buildFileMenu (const juce::File& folder)
{
    juce::PopupMenu menu;
    // Without a folder the sub-menu is left out and the list is emptied, so preset IDs from an
    // earlier menu load nothing.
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
            // Save asks before overwriting only when the current preset is in the last list and
            // the owner supplied the question; otherwise it falls back to saving under a new name.
            if (currentIsListed() && askToOverwrite != nullptr)
                askToOverwrite();
            else
                saveAs (folder);
            return true;

        case saveAsItem:
            saveAs (folder);
            return true;

        case openFolderItem:
            // A folder that cannot be opened is reported through folderNotFound when the owner has
            // set it.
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

    // Paths are compared exactly here, case included, unlike the menu's tick.
    for (const auto& file : files)
        if (file.getFullPathName() == currentPath)
            return true;
    return false;
}

juce::File MidiFxPresetFiles::fileForChoice (const juce::File& chosen) const
{
    return PresetFileChooser::fileForChoice (chosen, extension);
}

void MidiFxPresetFiles::report (const juce::String& text) const
{
    if (reportFailure != nullptr)
        reportFailure (text);
}

bool MidiFxPresetFiles::write (const juce::File& target)
{
    const auto name = target.getFileNameWithoutExtension();
    // A missing createDocument, or a null document, fails with its own message and is reported
    // like a failed write.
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
    // An empty or relative current path is not written to; the user is asked for a name instead.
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

    // The choice arrives later, and a cancelled dialog gives juce::File(), which does nothing.
    chooseFileToSave (folder, [this] (const juce::File& chosen)
    {
        if (chosen == juce::File())
            return;

        const auto target = fileForChoice (chosen);
        // Only a successful write with savedFileBecomesCurrent moves currentPath; a failed write
        // keeps the previous current preset.
        if (write (target) && savedFileBecomesCurrent)
            currentPath = target.getFullPathName();
    });
}

bool MidiFxPresetFiles::loadIndex (int index)
{
    // Negative indices and indices past the last list are rejected; for example, loadItem with an
    // ID below firstItemId.
    if (! juce::isPositiveAndBelow (index, files.size()))
        return false;

    const auto file = files.getReference (index);
    if (! file.existsAsFile())
    {
        report ("The preset was not loaded.\n\"" + file.getFileName() + "\" is no longer there.");
        return false;
    }

    // currentPath is set before reading, so cycle steps on from a file that failed to parse.
    currentPath = file.getFullPathName();

    const auto read = PresetFileReader::readXml (file, maximumFileSize);
    if (read.document == nullptr)
    {
        report ("The preset was not loaded.\n" + read.problem);
        return false;
    }

    // Without loadTree the file is read but nothing is applied, and true is still returned.
    if (loadTree != nullptr)
        loadTree (DocumentTree::fromXml (*read.document));
    return true;
}

bool MidiFxPresetFiles::cycle (bool forward, const juce::File& folder)
{
    // Listing again lets cycle see files added or removed since the menu was shown; adjacentIndex
    // then picks the neighbour of currentPath.
    if (folder != juce::File())
        buildList (folder);

    return loadIndex (PresetFolderMenu::adjacentIndex (files, currentPath, forward));
}

void MidiFxPresetFiles::chooseFolder (const juce::File& currentFolder, std::function<void (const juce::File&)> onChosen)
{
    // The dialog opens at the parent of the current folder, and only an existing directory reaches
    // onChosen.
    chooseDirectory (currentFolder.getParentDirectory(), [onChosen] (const juce::File& chosen)
    {
        if (chosen != juce::File() && chosen.isDirectory() && onChosen != nullptr)
            onChosen (chosen);
    });
}
