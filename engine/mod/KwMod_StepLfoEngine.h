#pragma once

#include "engine/ShuffleTable.h"
#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/LfoPhasor.h"
#include "engine/mod/ModStepLfoData.h"

// Modulator kind 2: a row of sixteen steps played in time with the host. A synced
// sixteen-step cycle decides which step plays; a free step phase, restarted at
// every step, drives the step's wave at the step's own rate. A start step and a
// length select the looped part, and swing shifts every second step.
template <typename FloatType>
class KwMod_StepLfoEngine : public KwMod2_EngineBase<FloatType>
{
public:
    static constexpr int numSteps = ModStepLfoData::numSteps;
    static constexpr int numWaves = 13;
    static constexpr int levelWave = 12;   // the constant 1: the step's level itself
    static constexpr int numRates = 25;

    KwMod_StepLfoEngine (ModStepLfoData& record, int unit);

    void initialise() override;
    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void reset() override;
    void setHostPosition (float positionQn) override;
    void setBpm (float tempo) override;
    void renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn, bool transportRunning,
                      int loopEndSample, bool loopEndArmed, int numSamples) override;

    int getCurrentStep() const noexcept { return currentStep; }
    int getCycleCount() const noexcept { return cycleCount; }
    float getBaseStepRate() const noexcept { return baseStepRate; }
    const StepLfoPhasor& getCyclePhasor() const noexcept { return cyclePhasor; }
    const StepLfoPhasor& getStepPhasor() const noexcept { return stepPhasor; }

    // A table entry (notes per whole note, factor) as Hz at a tempo: v x f x tempo / 240.
    struct NoteRate
    {
        float notesPerWhole, factor;
    };

private:
    void updateSpeed() noexcept;
    void updateStepRates() noexcept;
    void applyStepRate (int step) noexcept;
    int playedStep (juce::int64 position) const noexcept;
    static int stepOfPhase (double cyclePhase) noexcept;

    ModStepLfoData& data;
    typename KwMod2_EngineBase<FloatType>::WaveTable waveTables[numWaves];
    StepLfoPhasor cyclePhasor, stepPhasor;
    juce::AudioBuffer<double> cyclePhases, stepPhases;
    int stepOrder[64] {};
    ShuffleTable shuffle;
    float baseStepRate = 0.1f;
    int rawStep = -1;
    int currentStep = 0;
    int cycleCount = 0;
    float previousCyclePhase = -1.0f;
};
