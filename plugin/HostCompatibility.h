#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Host-specific behaviour, decided from the framework's host detection. Kept as
// plain functions of the host type so that tests can ask for any host.
namespace HostCompatibility
{
    // Hosts that start their transport between beats: after every stop the main
    // engine waits for a beat or bar position before it plays.
    bool needsBeatAlignedStart (juce::PluginHostType::HostType hostType) noexcept;

    juce::PluginHostType::HostType detectHostType();
}
