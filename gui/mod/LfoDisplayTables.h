#pragma once

#include "engine/mod/LfoWaveFunctions.h"

#include <juce_dsp/juce_dsp.h>

// The eight LFO shapes tabulated once per process for the wave displays, from the same
// catalogue shapes the LFO engine plays. Hold through juce::SharedResourcePointer.
class LfoDisplayTables
{
public:
    static constexpr int numWaves = 8;
    static constexpr size_t numPoints = 128;

    LfoDisplayTables();

    // The shape's value at a phase 0..1; a wave index outside 0..7 is clamped.
    float lookup (int waveIndex, float phase) const noexcept;

private:
    juce::SharedResourcePointer<LfoWaveFunctions> waveFunctions;
    juce::dsp::LookupTableTransform<float> tables[numWaves];
};
