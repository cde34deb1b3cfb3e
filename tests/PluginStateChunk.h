#pragma once

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <utility>
#include <vector>

// A state chunk as the plug-in itself writes it, with some parameters (plain
// values) and, when given, the rack order changed.
inline juce::MemoryBlock stateWith (const std::vector<std::pair<juce::String, float>>& parameters,
                                    const char* rackOrder = nullptr)
{
    Kwvarnolt2_freeAudioProcessor processor;
    for (const auto& [id, value] : parameters)
        processor.setParameterValue (id, value);
    if (rackOrder != nullptr)
        processor.midiFxTree.setProperty ("midifx_order", rackOrder, nullptr);

    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}
