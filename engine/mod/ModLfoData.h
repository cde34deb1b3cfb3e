#pragma once

#include "engine/ParameterIdRecord.h"

#include <juce_data_structures/juce_data_structures.h>

// Settings of one modulation unit's LFO, written by the parameter routing and
// read field by field by the LFO engine on the audio thread.
class ModLfoData : public ParameterIdRecord
{
public:
    // Fills the 11 IDs of unit unitIndex + 1 in dispatch order.
    void buildParameterIds (int unitIndex);

    std::atomic<int> wave { 0 };
    std::atomic<float> rate { 0.5f };
    std::atomic<bool> sync { false };
    std::atomic<float> phase { 0.0f };
    std::atomic<bool> invert { false };
    std::atomic<float> offset { 0.0f };   // -1..1, from the 0..1 parameter
    std::atomic<float> jitter { 0.0f };
    std::atomic<bool> square { false };
    std::atomic<bool> saturate { false };
    std::atomic<float> width { 1.0f };
    std::atomic<float> smooth { 0.0f };

    // The engine's phase after its last block. The engine publishes it through the
    // atomic; the message thread relays it into the value that panels listen to.
    std::atomic<double> displayPhase { 0.0 };
    juce::Value phaseValue;

private:
    void storeValue (int index, float value) override;
};
