#pragma once

// A state chunk that chooses a sequencer mode, written for the command-line host to load.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

inline juce::File stateWithMode (const juce::File& folder, int mode)
{
    Kwvarnolt2_freeAudioProcessor processor;
    auto* parameter = processor.getValueTreeState().getParameter ("seq_mode");
    parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) mode));
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    const auto file = folder.getChildFile ("mode" + juce::String (mode) + ".chunk");
    file.replaceWithData (chunk.getData(), chunk.getSize());
    return file;
}
