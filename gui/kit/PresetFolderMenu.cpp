#include "gui/kit/PresetFolderMenu.h"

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
    if (depth < maximumDepth)
    {
        for (const auto& subFolder : listSorted (folder, juce::File::findDirectories, "*"))
        {
            if (subFolder.isSymbolicLink())
                continue;

            juce::PopupMenu subMenu;
            addLevel (subMenu, subFolder, wildcard, currentPath, files, currentFound, firstItemId, depth + 1);
            menu.addSubMenu (subFolder.getFileName(), subMenu);
        }
    }

    for (const auto& file : listSorted (folder, juce::File::findFiles, wildcard))
    {
        const bool isCurrent = ! currentFound && file.getFullPathName() == currentPath;
        currentFound = currentFound || isCurrent;

        menu.addItem (firstItemId + files.size(), file.getFileNameWithoutExtension(), true, isCurrent);
        files.add (file);
    }
}

juce::Array<juce::File> PresetFolderMenu::listSorted (const juce::File& folder, int whatToLookFor, const juce::String& wildcard)
{
    auto found = folder.findChildFiles (whatToLookFor | juce::File::ignoreHiddenFiles, false, wildcard,
                                        juce::File::FollowSymlinks::no);

    struct ByPathIgnoringCase
    {
        static int compareElements (const juce::File& a, const juce::File& b)
        {
            return a.getFullPathName().compareIgnoreCase (b.getFullPathName());
        }
    } order;

    found.sort (order, true);
    return found;
}
