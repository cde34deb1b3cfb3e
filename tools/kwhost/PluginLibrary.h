#pragma once

#include <pluginterfaces/vst2.x/aeffect.h>

#include <string>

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

    // The entry takes the host's callback; called through any other type it would be
    // undefined behaviour, which the sanitizers report.
    using EntryFunction = AEffect* (VSTCALLBACK*) (audioMasterCallback);

    // "VSTPluginMain", or "main" for older hosts' sake; null when neither exists.
    EntryFunction findEntry (const char* name) const;

private:
    void* handle = nullptr;
};
