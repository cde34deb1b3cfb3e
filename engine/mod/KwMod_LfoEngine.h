#pragma once

#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/LfoPhasor.h"
#include "engine/mod/ModLfoData.h"
#include "engine/mod/ModSlew.h"

// Modulator kind 0: one of eight tabulated shapes at a free or host-synced rate,
// with phase offset, inversion, squaring, saturation, random jitter, smoothing,
// width around the centre and offset. Output 0..1.
template <typename FloatType>
class KwMod_LfoEngine : public KwMod2_EngineBase<FloatType>
{
public:
    static constexpr int numWaves = 8;
    // The catalogue shapes behind wave indices 0 to 7.
    static constexpr int shapeNumbers[numWaves] = { 0, 2, 6, 7, 12, 15, 19, 20 };
    // Free rates run exponentially from 0.01 Hz to this.
    static constexpr float maxRateHz = 20.0f;

    // The three signal switches on one value, in the order the engine applies them:
    // inversion (1 - v), squaring (v x v), saturation (tanh (2 v)).
    static float applySwitches (float value, bool invert, bool square, bool saturate) noexcept
    {
        if (invert)
            value = 1.0f - value;
        if (square)
            value *= value;
        if (saturate)
            value = juce::dsp::FastMathApproximations::tanh (value * 2.0f);
        return value;
    }

    KwMod_LfoEngine (ModLfoData& record, int unit);

    void initialise() override;
    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void reset() override;
    void setHostPosition (float positionQn) override;
    void setBpm (float tempo) override;
    void renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn, bool transportRunning,
                      int loopEndSample, bool loopEndArmed, int numSamples) override;

    const LfoPhasor& getPhasor() const noexcept { return phasor; }
    float getJitterRate() const noexcept { return jitter.phasor.getTargetFrequency(); }
    float getJitterAmount() const noexcept { return jitter.amount; }
    // The jitter's random source; prepare reseeds it randomly.
    juce::Random& getJitterRandom() noexcept { return jitter.random; }

private:
    // A slowly wandering random offset: a random target per cycle of its own phasor,
    // approached linearly over the cycle and fed back block by block.
    struct Jitter
    {
        void prepare (const juce::dsp::ProcessSpec& spec);
        void setJitter (float jitter) noexcept;

        LfoPhasor phasor;
        juce::AudioBuffer<float> phases;
        float lastPhase = 0.0f, previousTarget = 0.0f, target = 0.0f, amount = 0.0f;
        juce::Random random;
    };

    void updateRate() noexcept;
    void addJitter (float* out, int numSamples) noexcept;

    ModLfoData& data;
    typename KwMod2_EngineBase<FloatType>::WaveTable waveTables[numWaves];
    LfoPhasor phasor;
    juce::AudioBuffer<float> phases;   // two channels, the phasor's block
    juce::AudioBuffer<float> jitterBuffer;
    Jitter jitter;
    ModSlew slew;
};
