/*
 * Smooths each channel of a block in place with a one-pole filter whose state carries across
 * blocks. The filter uses the rise coefficient while the input is above the state and the fall
 * coefficient otherwise.
 */
#include "engine/mod/ModSlew.h"

void ModSlew::process (const juce::dsp::AudioBlock<float>& view, int numSamples) noexcept
{
    // numSamples is limited to the view's length, and channels beyond the second are left
    // untouched.
    numSamples = juce::jmin (numSamples, (int) view.getNumSamples());
    const auto channels = juce::jmin ((size_t) 2, view.getNumChannels());

    for (size_t c = 0; c < channels; ++c)
    {
        auto* samples = view.getChannelPointer (c);
        float s = state[c];
        for (int i = 0; i < numSamples; ++i)
        {
            const float x = samples[i];
            const float k = x > s ? riseCoefficient : fallCoefficient;
            // For example, with k = 0.1 and s = 0, an input held at 1 gives 0.1, then 0.19, then
            // 0.271.
            s = s + (x - s) * k;
            samples[i] = s;
        }
        state[c] = s;
    }

    // Keeps the state out of the denormal range while the input rests at zero.
    for (auto& s : state)
        if (s >= -1.0e-8f && s <= 1.0e-8f)
            s = 0.0f;
}

void ModSlew::setTimeConstant (float samples) noexcept
{
    // The 10-sample floor caps both coefficients at 0.1. For example, 100 samples gives 0.01.
    riseCoefficient = fallCoefficient = 1.0f / juce::jmax (samples, 10.0f);
}
