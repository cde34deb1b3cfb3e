/*
 * Takes a snapshot of what the process holds. It counts the entries in /proc/self/task and
 * /proc/self/fd, asks a WindowProbe how many windows are on the screen, and reads the sanitizer
 * allocator's count of live heap bytes. describe turns the snapshot into one line of text.
 */
#include "ProcessFootprint.h"
#include "WindowProbe.h"

#include <sanitizer/allocator_interface.h>

#include <dirent.h>

namespace
{
// Skips every name that starts with a dot, so "." and ".." are not counted; a folder that cannot
// be opened counts as 0.
int entriesIn (const char* folder)
{
    int count = 0;
    if (DIR* dir = opendir (folder))
    {
        while (const dirent* entry = readdir (dir))
            if (entry->d_name[0] != '.')
                ++count;
        closedir (dir);
    }
    return count;
}
} // namespace

ProcessFootprint ProcessFootprint::measure (const WindowProbe& windows)
{
    ProcessFootprint footprint;
    footprint.threads = entriesIn ("/proc/self/task");
    footprint.openFiles = entriesIn ("/proc/self/fd") - 1;   // less the one reading the folder
    footprint.windows = windows.windowsOnScreen();
    footprint.heapBytes = __sanitizer_get_current_allocated_bytes();
    return footprint;
}

std::string ProcessFootprint::describe() const
{
    return std::to_string (heapBytes) + " heap bytes, " + std::to_string (threads) + " threads, "
         + std::to_string (openFiles) + " open files, " + std::to_string (windows) + " windows";
}
