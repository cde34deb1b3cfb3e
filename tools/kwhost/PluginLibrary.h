#pragma once

#include <string>

struct AEffect;

// A VST 2 plug-in library opened from disk, and its entry point.
class PluginLibrary
{
public:
    PluginLibrary() = default;
    ~PluginLibrary();

    PluginLibrary (const PluginLibrary&) = delete;
    PluginLibrary& operator= (const PluginLibrary&) = delete;

    // Opens the library; on failure returns false and sets `error` to one line.
    bool open (const std::string& path, std::string& error);

    using EntryFunction = AEffect* (*) (void*);

    // "VSTPluginMain", or "main" for older hosts' sake; null when neither exists.
    EntryFunction findEntry (const char* name) const;

private:
    void* handle = nullptr;
};
