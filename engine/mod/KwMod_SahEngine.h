#pragma once

#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/LfoPhasor.h"
#include "engine/mod/ModSahData.h"
#include "engine/mod/ModSlew.h"

// Modulator kind 4: a clock (free up to 299 Hz or host-synced) samples a source at
// every tick and holds the value until the next. The source is one of four
// tabulated shapes running at its own rate, or a fresh random number per tick.
template <typename FloatType>
class KwMod_SahEngine : public KwMod2_EngineBase<FloatType>
{
public:
    static constexpr int numSourceWaves = 4;   // source wave 4 is random
    static constexpr int displayStep = 256;
    // The upper ends of the free rates: the source's and the sampling clock's.
    static constexpr float sourceMaxHz = 20.0f;
    static constexpr float clockMaxHz = 299.0f;

    KwMod_SahEngine (ModSahData& record, int unit);

    void initialise() override;
    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void reset() override;
    void setHostPosition (float positionQn) override;
    void setBpm (float tempo) override;
    void renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn, bool transportRunning,
                      int loopEndSample, bool loopEndArmed, int numSamples) override;

    const LfoPhasor& getClockPhasor() const noexcept { return clockPhasor; }
    const LfoPhasor& getSourcePhasor() const noexcept { return sourcePhasor; }

private:
    void updateSourceRate() noexcept;
    void updateRates() noexcept;

    ModSahData& data;
    typename KwMod2_EngineBase<FloatType>::WaveTable waveTables[numSourceWaves];
    LfoPhasor sourcePhasor, clockPhasor;
    juce::AudioBuffer<float> sourcePhases, sourceValues, clockPhases;
    float heldValue = 0.0f;
    float lastClockPhase = 1.0f;   // the clock phase of the last rendered sample; the first block takes a value
    ModSlew slew;
    juce::Random holdRandom;
    int displayIndex = 0;
    bool tempoChanged = false;
};
