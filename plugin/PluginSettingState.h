#pragma once

#include <juce_core/juce_core.h>

// Settings and run-state flags shared by the processor's parts.
class PluginSettingState
{
public:
    PluginSettingState() = default;
    virtual ~PluginSettingState() = default;

    bool playHeadHandedOver = false;   // audio thread only
    int currentSnapshot = 0;
    int restoreSkipModel = 0;
    bool restoring = false;
    std::atomic<bool> loadAllParameters { true };
    int colorMode = 0;
};
