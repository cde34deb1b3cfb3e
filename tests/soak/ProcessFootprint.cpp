#include "ProcessFootprint.h"

#include <sanitizer/allocator_interface.h>

#include <X11/Xlib.h>

#include <dirent.h>

namespace
{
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

ProcessFootprint ProcessFootprint::measure (Display* display)
{
    ProcessFootprint footprint;
    footprint.threads = entriesIn ("/proc/self/task");
    footprint.openFiles = entriesIn ("/proc/self/fd") - 1;   // less the one reading the folder
    footprint.windows = windowsBelow (display, DefaultRootWindow (display));
    footprint.heapBytes = __sanitizer_get_current_allocated_bytes();
    return footprint;
}

int ProcessFootprint::windowsBelow (Display* display, unsigned long window)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int numChildren = 0;
    if (XQueryTree (display, window, &root, &parent, &children, &numChildren) == 0)
        return 0;

    int count = (int) numChildren;
    for (unsigned int i = 0; i < numChildren; ++i)
        count += windowsBelow (display, children[i]);
    if (children != nullptr)
        XFree (children);
    return count;
}

std::string ProcessFootprint::describe() const
{
    return std::to_string (heapBytes) + " heap bytes, " + std::to_string (threads) + " threads, "
         + std::to_string (openFiles) + " open files, " + std::to_string (windows) + " windows";
}
