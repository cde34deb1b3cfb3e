/*
 * Writes the macro values into the view's channels, up to numMacros of them. The first four ramp
 * linearly through per-knob smoothers, and the rest hold one value for the whole block.
 */
#include "engine/mod/KwMod_MacroEngine.h"

template <typename FloatType>
void KwMod_MacroEngine<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    // 10 ms, with 0.01 as a single-precision constant: 440 steps at 44.1 kHz, 479 at 48 kHz.
    const int rampSteps = (int) std::floor (newSpec.sampleRate * (double) 0.01f);
    for (auto& smoother : smoothers)
        smoother.reset (rampSteps);
}

template <typename FloatType>
void KwMod_MacroEngine<FloatType>::renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float, bool, int, bool, int)
{
    const int n = (int) view.getNumSamples();
    const int channels = juce::jmin (numMacros, (int) view.getNumChannels());

    for (int m = 0; m < channels; ++m)
    {
        auto* out = view.getChannelPointer ((size_t) m);
        const auto value = (FloatType) macroData.value[m].load();

        if (m < numKnobs)
        {
            auto& smoother = smoothers[m];
            // The target is set only on a change, so a ramp already under way is not restarted
            // each block.
            if (value != smoother.getTargetValue())
                smoother.setTargetValue (value);

            juce::FloatVectorOperations::fill (out, (FloatType) 1, n);
            // Filling with 1 and then applying the smoother's gain writes the ramping value
            // itself.
            smoother.applyGain (out, n);
        }
        else
        {
            juce::FloatVectorOperations::fill (out, value, n);
        }
    }
}

template class KwMod_MacroEngine<float>;
