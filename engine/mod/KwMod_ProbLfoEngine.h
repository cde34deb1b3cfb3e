#pragma once

#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/LfoPhasor.h"
#include "engine/mod/ModProbLfoData.h"

// Modulator kind 1: an LFO that picks one of eight wave slots at the start of every
// cycle, at random and weighted by the user's weights; each cycle may also draw its
// rate and phase offset from a range. Slot 7 holds a random value per cycle.
template <typename FloatType>
class KwMod_ProbLfoEngine : public KwMod2_EngineBase<FloatType>
{
public:
    static constexpr int numSlots = 8;
    static constexpr int numTables = 7;

    KwMod_ProbLfoEngine (ModProbLfoData& record, int unit);

    // The free rate of a cycle drawn from the rate range: spread linearly over the range,
    // not along the exponential curve of the base rate.
    static float getDrawnFreeRate (float normalisedRate) noexcept { return 0.01f + 19.99f * normalisedRate; }

    void initialise() override;
    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void reset() override;
    void setHostPosition (float positionQn) override;
    void setBpm (float tempo) override;
    void renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn, bool transportRunning,
                      int loopEndSample, bool loopEndArmed, int numSamples) override;

    int getCurrentWave() const noexcept { return currentWave; }
    const LfoPhasor& getPhasor() const noexcept { return phasor; }
    float getCycleOffset() const noexcept { return cycleOffset; }
    // The source of every draw (wave, held value, rate, offset); prepare reseeds it randomly.
    juce::Random& getCycleRandom() noexcept { return cycleRandom; }

private:
    void updateRate() noexcept;
    void randomizeRate() noexcept;
    float pickPhaseOffset() noexcept;
    void applyPhaseOffset (float offset) noexcept;
    int chooseWave() noexcept;
    void startCycle() noexcept;
    // Writes the current cycle's wave for samples begin..end-1 (shifting the phases by
    // the cycle's offset in place).
    void renderCycleSegment (float* phases, float* out, int begin, int end) const noexcept;

    ModProbLfoData& data;
    int currentWave = -1;
    typename KwMod2_EngineBase<FloatType>::WaveTable waveTables[numTables];
    float heldRandom = 0.0f;
    float previousPhase = 1.0f;   // the phase of the last rendered sample
    float cycleOffset = 0.0f;     // the running cycle's phase offset, 0..0.9999
    LfoPhasor phasor;
    juce::AudioBuffer<float> phases;
    int weights[numSlots] { 50, 50, 50, 50, 50, 50, 50, 50 };
    juce::Random cycleRandom { 1 };
};

// exp of the logarithmic interpolation between min and max at p (0..1): the curve of
// the free rates, as the panels' number boxes show it.
double logScaleInterpolate (float p, float min, float max) noexcept;
