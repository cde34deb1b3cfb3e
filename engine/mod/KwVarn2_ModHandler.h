#pragma once

#include "engine/KwProcBase.h"

// Stand-in for the modulation handler: the four modulation units and the macros are
// not built yet, so every modulation channel stays at zero. The interface is the one
// the main engine calls; the real handler replaces this class.
template <typename FloatType>
class KwVarn2_ModHandler : public KwProcBase
{
public:
    KwVarn2_ModHandler() = default;

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override {}

    // Fills the twelve channels of this block (units 1..4, macros 1..8).
    void renderBlock (float /*ppq*/, juce::dsp::AudioBlock<FloatType> channels, bool /*running*/,
                      int32_t /*wrapSample*/, bool /*loopWrapArmed*/, int32_t numSamples)
    {
        channels.getSubBlock (0, (size_t) numSamples).clear();
    }

    // Passed on to every modulator engine for its host-synced rates.
    void setBpm (float /*bpm*/) {}
};
