/*
 * Turns a preset folder into popup menus in two ways: build nests one sub-menu per sub-folder
 * through addLevel, and addFlat gathers every sub-folder into one sorted list via collectFolders
 * and gives each a sub-menu of its own files via addFiles. Both number each item from firstItemId
 * plus the count already in files and append the file as its item is added, keeping IDs and array
 * in step. listSorted is the single directory read, and adjacentIndex steps through the resulting
 * array.
 */
#include "gui/kit/PresetFolderMenu.h"

namespace
{
// Sorts by full path ignoring case: "/p/apple" comes before "/p/Bass" although a plain comparison
// puts 'B' before 'a'.
struct ByPathIgnoringCase
{
    static int compareElements (const juce::File& a, const juce::File& b)
    {
        return a.getFullPathName().compareIgnoreCase (b.getFullPathName());
    }
} pathOrder;
} // namespace

juce::PopupMenu PresetFolderMenu::build (const juce::File& folder, const juce::String& wildcard,
                                         const juce::String& currentPath, juce::Array<juce::File>& files,
                                         bool& currentFound, int firstItemId)
{
    juce::PopupMenu menu;
    addLevel (menu, folder, wildcard, currentPath, files, currentFound, firstItemId, 0);
    return menu;
}

void PresetFolderMenu::addLevel (juce::PopupMenu& menu, const juce::File& folder, const juce::String& wildcard,
                                 const juce::String& currentPath, juce::Array<juce::File>& files,
                                 bool& currentFound, int firstItemId, int depth)
{
    // Depth 0 is the folder itself; with maximumDepth 32, sub-folders are opened down to level 32,
    // and that level lists only its files.
    if (depth < maximumDepth)
    {
        for (const auto& subFolder : listSorted (folder, juce::File::findDirectories, "*"))
        {
            // The listing does not follow links but still returns them, so they are dropped here.
            if (subFolder.isSymbolicLink())
                continue;

            juce::PopupMenu subMenu;
            addLevel (subMenu, subFolder, wildcard, currentPath, files, currentFound, firstItemId, depth + 1);
            // Sub-menus come before the level's files, and a sub-folder without presets still gets
            // its (empty) sub-menu.
            menu.addSubMenu (subFolder.getFileName(), subMenu);
        }
    }

    for (const auto& file : listSorted (folder, juce::File::findFiles, wildcard))
    {
        // currentFound is shared through the whole recursion, so only the first match in menu
        // order is ticked; a caller passing it already true gets no tick.
        const bool isCurrent = ! currentFound && file.getFullPathName() == currentPath;
        currentFound = currentFound || isCurrent;

        // With firstItemId 1 and three files already collected, this item gets ID 4 and its file
        // lands at index 3.
        menu.addItem (firstItemId + files.size(), file.getFileNameWithoutExtension(), true, isCurrent);
        files.add (file);
    }
}

void PresetFolderMenu::addFlat (juce::PopupMenu& menu, const juce::File& folder, const juce::String& wildcard,
                                juce::Array<juce::File>& files, int firstItemId, const juce::String& tickedPath,
                                HiddenFilesInSubFolders hiddenInSubFolders)
{
    juce::Array<juce::File> folders;
    // After sorting by full path a parent precedes its children: "/p/a", "/p/a/x", "/p/b".
    collectFolders (folder, folders, 0);
    folders.sort (pathOrder, true);

    // Hidden files may appear only in sub-folder menus; the folder's own files are always listed
    // without them.
    const bool hiddenListed = hiddenInSubFolders == HiddenFilesInSubFolders::listed;

    for (const auto& subFolder : folders)
    {
        juce::PopupMenu subMenu;
        // Each sub-menu holds only that folder's direct files; its own sub-folders appear as
        // separate entries of the flat list.
        addFiles (subMenu, subFolder, wildcard, files, firstItemId, tickedPath, hiddenListed);
        menu.addSubMenu (subFolder.getFileName(), subMenu);
    }

    addFiles (menu, folder, wildcard, files, firstItemId, tickedPath, false);
}

void PresetFolderMenu::addFiles (juce::PopupMenu& menu, const juce::File& folder, const juce::String& wildcard,
                                 juce::Array<juce::File>& files, int firstItemId, const juce::String& tickedPath,
                                 bool includeHidden)
{
    for (const auto& file : listSorted (folder, juce::File::findFiles, wildcard, includeHidden))
    {
        // Unlike build, matching ignores case and does not stop at the first match, so several
        // items can be ticked.
        const bool ticked = tickedPath.isNotEmpty() && file.getFullPathName().equalsIgnoreCase (tickedPath);
        menu.addItem (firstItemId + files.size(), file.getFileNameWithoutExtension(), true, ticked);
        files.add (file);
    }
}

void PresetFolderMenu::collectFolders (const juce::File& folder, juce::Array<juce::File>& folders, int depth)
{
    // Starting at depth 0, folders are collected down to level maximumDepth, matching what build
    // opens.
    if (depth >= maximumDepth)
        return;

    for (const auto& subFolder : listSorted (folder, juce::File::findDirectories, "*"))
    {
        if (subFolder.isSymbolicLink())
            continue;

        folders.add (subFolder);
        collectFolders (subFolder, folders, depth + 1);
    }
}

juce::Array<juce::File> PresetFolderMenu::listSorted (const juce::File& folder, int whatToLookFor, const juce::String& wildcard,
                                                      bool includeHidden)
{
    // Not recursive; hidden entries are dropped unless asked for, and links are not followed.
    const int hidden = includeHidden ? 0 : juce::File::ignoreHiddenFiles;
    auto found = folder.findChildFiles (whatToLookFor | hidden, false, wildcard, juce::File::FollowSymlinks::no);

    found.sort (pathOrder, true);
    return found;
}

int PresetFolderMenu::adjacentIndex (const juce::Array<juce::File>& files, const juce::String& currentPath, bool next)
{
    const int count = files.size();
    if (count == 0)
        return -1;

    // Without a current path, next starts at the first file and previous at the last.
    if (currentPath.isEmpty())
        return next ? 0 : count - 1;

    int index = -1;
    // The match is exact, case included, and the first equal path wins.
    for (int i = 0; i < count && index < 0; ++i)
        if (files.getReference (i).getFullPathName() == currentPath)
            index = i;

    if (index < 0)
        return 0;

    // Wrapping: with 5 files, next from index 4 gives 0 and previous from index 0 gives 4.
    if (next)
        return index == count - 1 ? 0 : index + 1;

    return index == 0 ? count - 1 : index - 1;
}
