#pragma once

#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/LfoPhasor.h"
#include "engine/mod/ModMpeData.h"

#include <array>

// Modulator kind 3: plays the user-drawn envelope (1024 values 0..1) as a looping
// table at a free rate (0.01 to 10 Hz) or a host-synced rate.
template <typename FloatType>
class KwMod_MpeEngine : public KwMod2_EngineBase<FloatType>
{
public:
    static constexpr int tableSize = ModMpeData::tableSize;
    static constexpr int displayInterval = 1000;

    KwMod_MpeEngine (ModMpeData& record, int unit);

    void initialise() override;
    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void setHostPosition (float positionQn) override;
    void setBpm (float tempo) override;
    void renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn, bool transportRunning,
                      int loopEndSample, bool loopEndArmed, int numSamples) override;

    const LfoPhasor& getPhasor() const noexcept { return phasor; }

private:
    void applyRate() noexcept;

    ModMpeData& data;
    LfoPhasor phasor;
    float freeRate = 0.5f;
    float syncRateFraction = 0.5f;
    // The loaded table plus one guard value equal to its first, read by a phase of exactly 1.
    std::array<float, tableSize + 1> envelopeTable {};
    float tableScale = 1023.0f;
    juce::AudioBuffer<float> phases;
    int displayCountdown = 0;
};
