#pragma once

#include <cstddef>
#include <string>

class WindowProbe;

// What a process holds that opening a plug-in's editor may take: heap memory (as the
// sanitizer's allocator counts it), threads, open files (the X connections among them) and
// windows on the X server, the editor's own and any it puts on the desktop.
struct ProcessFootprint
{
    size_t heapBytes = 0;
    int threads = 0, openFiles = 0, windows = 0;

    static ProcessFootprint measure (const WindowProbe& windows);

    std::string describe() const;
};
