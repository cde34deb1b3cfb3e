#pragma once

#include "engine/ParameterIdRecord.h"

#include <juce_data_structures/juce_data_structures.h>

// Settings of one modulation unit's probability LFO. Groups of settings raise a
// changed flag that the engine clears when it takes them over.
class ModProbLfoData : public ParameterIdRecord
{
public:
    static constexpr int numWaves = 8;

    // Fills the 20 IDs of unit unitIndex + 1 in dispatch order.
    void buildParameterIds (int unitIndex);

    std::atomic<float> waveWeights[numWaves] { { 0.5f }, { 0.5f }, { 0.5f }, { 0.5f },
                                               { 0.5f }, { 0.5f }, { 0.5f }, { 0.5f } };
    std::atomic<bool> rateRangeOn { false };
    std::atomic<float> rateRangeMin { 0.0f };
    std::atomic<float> rateRangeMax { 1.0f };
    std::atomic<bool> phaseRangeOn { false };
    std::atomic<float> phaseRangeMin { 0.0f };
    std::atomic<float> phaseRangeMax { 1.0f };
    std::atomic<float> rate { 0.5f };
    std::atomic<bool> sync { false };
    std::atomic<float> phase { 0.0f };
    std::atomic<bool> invert { false };
    std::atomic<bool> sat { false };   // squares the output
    std::atomic<bool> squ { false };   // tanh shaping of the output
    std::atomic<bool> rateChanged { true };
    std::atomic<bool> rateRangeChanged { true };
    std::atomic<bool> phaseRangeChanged { true };
    std::atomic<bool> weightsChanged { true };

    // The peak of the engine's last block plus a dither below 0.000001, so that every
    // publication differs. The engine publishes it through the atomic; the message
    // thread relays it into the value that the panel listens to.
    std::atomic<double> displayOutput { 0.0 };
    juce::Value outputValue;

private:
    void storeValue (int index, float value) override;
};
