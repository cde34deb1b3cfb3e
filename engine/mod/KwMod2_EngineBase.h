#pragma once

#include "engine/mod/LfoWaveFunctions.h"
#include "engine/mod/SyncRateTable.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>

// Base of every modulator engine (the five modulator kinds and the macros): the
// calling contract between a modulation unit and its engines. All operations run
// on the audio thread, except construction; engines read their settings records
// through atomics and render one block into a view of the modulation buffer.
template <typename FloatType>
class KwMod2_EngineBase : public juce::dsp::ProcessorBase
{
public:
    KwMod2_EngineBase() { random.setSeedRandomly(); }
    ~KwMod2_EngineBase() override = default;

    void prepare (const juce::dsp::ProcessSpec&) override {}
    void process (const juce::dsp::ProcessContextReplacing<FloatType>&) override {}
    void reset() override {}

    // Builds tables and derived state; each engine's constructor ends with this work.
    virtual void initialise() {}
    virtual void setParameter (const juce::String& /*parameterId*/, float /*value*/) {}
    virtual void setHostPosition (float /*positionQn*/) {}
    virtual void setBpm (float newBpm) { bpm = newBpm; }

    // view: the channel(s) to write, with its own start sample and length;
    // hostPositionQn: the host position at the block's first sample; loopEndSample:
    // the last sample before a host loop jump inside this block, or -1;
    // loopEndArmed: the loop end is close ahead; numSamples: the view's length.
    virtual void renderBlock (const juce::dsp::AudioBlock<FloatType>& /*view*/, float /*hostPositionQn*/,
                              bool /*transportRunning*/, int /*loopEndSample*/, bool /*loopEndArmed*/,
                              int /*numSamples*/) {}

    // Hz of the synced rate that a normalised rate 0..1 selects, at the given tempo.
    static float getSyncedRate (float normalisedRate, float tempo) noexcept
    {
        return SyncRateTable::getRateHz (SyncRateTable::indexOfNormalisedRate (normalisedRate), tempo);
    }

    // Free rates run exponentially from 0.01 Hz at 0 to maxHz at 1.
    static float getFreeRate (float normalisedRate, float maxHz) noexcept
    {
        const float low = std::log (0.01f);
        return std::exp (low + (std::log (maxHz) - low) * normalisedRate);
    }

    // A modulator's base rate: synced rates run 0.01 % fast, so that a cycle that
    // starts with the host position ends just after the next one begins.
    static float getBaseRate (bool synced, float normalisedRate, float tempo, float maxHz) noexcept
    {
        return synced ? getSyncedRate (normalisedRate, tempo) * 1.0001f : getFreeRate (normalisedRate, maxHz);
    }

    juce::dsp::ProcessSpec spec { 10000.0, 10, 2 };
    float bpm = 120.0f;
    int unitIndex = 0;
    juce::Random random;
    juce::SharedResourcePointer<LfoWaveFunctions> waveFunctions;

protected:
    using WaveTable = juce::dsp::LookupTableTransform<float>;
    static constexpr size_t wavePoints = 128;

    void buildWaveTable (WaveTable& table, int shapeIndex) const
    {
        table.initialise (waveFunctions->makeWaveFunction (shapeIndex), 0.0f, 1.0f, wavePoints);
    }
};
