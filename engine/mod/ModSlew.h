#pragma once

#include <juce_dsp/juce_dsp.h>

// A two-channel one-pole slew with separate coefficients for rising and falling
// input; it smooths the output of the LFO and the sample-and-hold in place.
class ModSlew
{
public:
    // Smooths numSamples samples of each channel (at most two) of the view.
    void process (const juce::dsp::AudioBlock<float>& view, int numSamples) noexcept;

    // Both coefficients from a time constant in samples, never above 0.1.
    void setTimeConstant (float samples) noexcept;

    float sampleRate = 1000.0f;
    float state[2] { 0.0f, 0.0f };
    float riseCoefficient = 0.001f;
    float fallCoefficient = 0.001f;
};
