#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A preset folder as a popup menu: every sub-folder becomes a sub-menu (built the
// same way, depth first), followed by the folder's own preset files as items,
// each level sorted by path ignoring case; hidden entries are left out. Item IDs
// count the files in menu order from `firstItemId`, and `files` receives them in
// that order, so an item's file is files[ID - firstItemId].
//
// Linked sub-folders are not followed (a link back up the tree would otherwise
// recurse until the stack runs out), and no level below maximumDepth is listed.
class PresetFolderMenu
{
public:
    static constexpr int maximumDepth = 32;

    // Appends the folder's preset files to `files` and builds their menu. The item
    // whose full path equals `currentPath` (exactly) is ticked, unless
    // `currentFound` is already set; ticking sets it, so at most one is ticked.
    static juce::PopupMenu build (const juce::File& folder, const juce::String& wildcard,
                                  const juce::String& currentPath, juce::Array<juce::File>& files,
                                  bool& currentFound, int firstItemId = 1);

    // Whether a flat listing shows the hidden preset files that lie in sub-folders (the
    // folder's own hidden files and hidden sub-folders are always left out).
    enum class HiddenFilesInSubFolders { leftOut, listed };

    // The same folder listed flat into `menu`: every sub-folder at any depth becomes a
    // sub-menu of its own holding only the folder's own preset files (an empty one shows
    // disabled), the sub-menus in the order of their full paths ignoring case; the
    // folder's own files follow. Every item whose full path equals `tickedPath`, ignoring
    // case, is ticked (none when it is empty). Links and depth are guarded as above.
    static void addFlat (juce::PopupMenu& menu, const juce::File& folder, const juce::String& wildcard,
                         juce::Array<juce::File>& files, int firstItemId = 1, const juce::String& tickedPath = {},
                         HiddenFilesInSubFolders hiddenInSubFolders = HiddenFilesInSubFolders::leftOut);

    // The index in `files` of the preset after (or before) the one at `currentPath`,
    // wrapping round: the first (or the last) without a current path, the first when
    // the current path is not listed, -1 when nothing is listed.
    static int adjacentIndex (const juce::Array<juce::File>& files, const juce::String& currentPath, bool next);

private:
    static void addFiles (juce::PopupMenu& menu, const juce::File& folder, const juce::String& wildcard,
                          juce::Array<juce::File>& files, int firstItemId, const juce::String& tickedPath,
                          bool includeHidden);
    static void collectFolders (const juce::File& folder, juce::Array<juce::File>& folders, int depth);

    static void addLevel (juce::PopupMenu& menu, const juce::File& folder, const juce::String& wildcard,
                          const juce::String& currentPath, juce::Array<juce::File>& files,
                          bool& currentFound, int firstItemId, int depth);

    static juce::Array<juce::File> listSorted (const juce::File& folder, int whatToLookFor, const juce::String& wildcard,
                                               bool includeHidden = false);
};
