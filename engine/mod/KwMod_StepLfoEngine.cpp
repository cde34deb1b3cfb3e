/*
 * Renders a step-sequencer modulator into channel 0 while the host transport runs. A host-synced
 * cycle phasor spans sixteen steps. The step its phase reaches, counted across cycles and mapped
 * through start and length, becomes the current step. That step's wave, on switch, level and rate
 * come from the shared data record. A free step phasor restarts at each step change and drives the
 * step's wave table. updateSpeed sets both phasor rates from the speed table and tempo;
 * updateStepRates caches each step's own rate in Hz.
 */
#include "engine/mod/KwMod_StepLfoEngine.h"

namespace
{
using NoteRate = KwMod_StepLfoEngine<float>::NoteRate;

// Shape numbers handed to buildWaveTable for waves 0 to 12.
constexpr int stepShapes[] = { 0, 1, 2, 3, 6, 9, 7, 10, 12, 13, 15, 14, 17 };
constexpr float stepLfoDotted = 0.67f;
constexpr float stepLfoTriplet = 1.5f;

// The length of one step, from 1/32 to 32 whole notes.
constexpr NoteRate speedTable[] = {
    { 32, 1 }, { 16, stepLfoTriplet }, { 32, stepLfoDotted }, { 16, 1 }, { 8, stepLfoTriplet }, { 16, stepLfoDotted }, { 8, 1 },
    { 4, stepLfoTriplet }, { 8, stepLfoDotted }, { 4, 1 }, { 2, stepLfoTriplet }, { 4, stepLfoDotted }, { 2, 1 }, { 1, stepLfoTriplet },
    { 2, stepLfoDotted }, { 1, 1 }, { 0.5f, stepLfoTriplet }, { 1, stepLfoDotted }, { 0.5f, 1 }, { 0.25f, stepLfoTriplet },
    { 0.5f, stepLfoDotted }, { 0.25f, 1 }, { 0.125f, 1 }, { 0.0625f, 1 }, { 0.03125f, 1 },
};

// A step's own rate, from 1/64 to 4 whole notes.
constexpr NoteRate stepRateTable[] = {
    { 64, 1 }, { 32, stepLfoTriplet }, { 64, stepLfoDotted }, { 32, 1 }, { 16, stepLfoTriplet }, { 32, stepLfoDotted }, { 16, 1 },
    { 8, stepLfoTriplet }, { 16, stepLfoDotted }, { 8, 1 }, { 4, stepLfoTriplet }, { 8, stepLfoDotted }, { 4, 1 }, { 2, stepLfoTriplet },
    { 4, stepLfoDotted }, { 2, 1 }, { 1, stepLfoTriplet }, { 2, stepLfoDotted }, { 1, 1 }, { 0.5f, stepLfoTriplet }, { 1, stepLfoDotted },
    { 0.5f, 1 }, { 0.25f, stepLfoTriplet }, { 0.5f, stepLfoDotted }, { 0.25f, 1 },
};

constexpr int changeLeadSamples = 30;       // a step change is taken this much before the boundary
constexpr int loopJumpLeadSamples = 10;     // and a restart at a host loop jump this much before it

bool isOn (float stepOn) noexcept { return stepOn > 0.5f; }
} // namespace

template <typename FloatType>
KwMod_StepLfoEngine<FloatType>::KwMod_StepLfoEngine (ModStepLfoData& record, int unit) : data (record)
{
    this->unitIndex = unit;
    // Only the cycle follows the host position; the step phasor runs free.
    cyclePhasor.synced = true;
    // 0.5 means no swing: renderBlock skips the shuffle at that amount.
    shuffle.setAmount (0.5);
    KwMod_StepLfoEngine::initialise();
    updateSpeed();
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::initialise()
{
    for (int w = 0; w < numWaves; ++w)
        this->buildWaveTable (waveTables[w], stepShapes[w]);
    for (int k = 0; k < 64; ++k)
        stepOrder[k] = k % numSteps;
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    this->spec = newSpec;
    const int capacity = (int) juce::jmax ((juce::uint32) 16, newSpec.maximumBlockSize);
    cyclePhases.setSize (1, capacity);
    stepPhases.setSize (1, capacity);
    cyclePhases.clear();
    stepPhases.clear();
    cyclePhasor.prepare (newSpec);
    stepPhasor.prepare (newSpec);
    cyclePhasor.synced = true;
    stepPhasor.synced = false;
    updateSpeed();
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::reset()
{
    // rawStep -1 makes the next block treat its step as a change at sample 0. previousCyclePhase
    // -1 keeps that block from counting a cycle.
    cycleCount = 0;
    rawStep = -1;
    previousCyclePhase = -1.0f;
    cyclePhasor.phase = 0.0;
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::setHostPosition (float positionQn)
{
    cyclePhasor.syncToHostPosition ((double) positionQn);
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::setBpm (float tempo)
{
    cyclePhasor.setBpm ((double) tempo);
    stepPhasor.setBpm ((double) tempo);
    updateSpeed();
    // The per-step Hz values depend on tempo, so the next block recomputes them.
    data.stepRatesChanged.store (true);
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::updateSpeed() noexcept
{
    const auto& entry = speedTable[juce::jlimit (0, numRates - 1, data.speed.load())];
    const double tempo = cyclePhasor.bpm;
    // The rate is notesPerWhole × factor × tempo / 240 Hz. Example: entry {16, 1} at 120 BPM gives
    // 1 / (0.5 × 4 / 16) = 8 steps per second, so the cycle runs at 8 × 0.0625 = 0.5 Hz. A
    // non-finite result falls back to a tiny positive rate.
    double rate = 1.0 / ((60.0 / tempo) * 4.0 / (double) entry.notesPerWhole) * (double) entry.factor;
    if (! std::isfinite (rate))
        rate = 0.0000001;

    stepPhasor.setFrequencyTarget (std::abs (rate));
    baseStepRate = (float) std::abs (rate);
    cyclePhasor.setFrequencyTarget (std::abs (rate * 0.0625));
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::updateStepRates() noexcept
{
    const float tempo = (float) stepPhasor.bpm;
    for (int i = 0; i < numSteps; ++i)
    {
        // Index 0 or below stores 0, which applyStepRate reads as the base step rate. Indices
        // 1..numRates pick table entries 0..24, and larger values pick the last entry.
        const int k = data.stepRateIndex[i].load();
        float rate = 0.0f;
        if (k > 0)
        {
            const auto& entry = stepRateTable[juce::jmin (k, numRates) - 1];
            rate = 1.0f / ((60.0f / tempo) * 4.0f / entry.notesPerWhole) * entry.factor;
            if (! std::isfinite (rate))
                rate = 1.0f;
        }
        data.stepRateHz[i].store (rate);
    }
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::applyStepRate (int step) noexcept
{
    // rateMode 1 scales the base step rate by the step's factor; any other mode uses the cached
    // Hz. A zero or non-finite rate falls back to the base rate.
    float rate = data.rateMode.load() == 1 ? data.stepRateFactor[step].load() * baseStepRate
                                           : data.stepRateHz[step].load();
    if (rate == 0.0f || ! std::isfinite (rate))
        rate = baseStepRate;
    stepPhasor.setFrequencyTarget ((double) rate);
}

template <typename FloatType>
int KwMod_StepLfoEngine<FloatType>::stepOfPhase (double cyclePhase) noexcept
{
    // The multiplier is kept just under 16, so a phase just below 1 stays in step 15. Example:
    // phase 0.53 gives 8.48, step 8.
    return juce::jlimit (0, numSteps - 1, (int) (cyclePhase * 15.99999999));
}

template <typename FloatType>
int KwMod_StepLfoEngine<FloatType>::playedStep (juce::int64 position) const noexcept
{
    const int start = juce::jlimit (0, numSteps - 1, data.start.load());
    // Length is size + 1, from 1 to numSteps, and the loop wraps past the last step. Example:
    // start 14, length 4 and position 6 give 14 + 2 = 16, wrapped to step 0.
    const int length = juce::jlimit (0, numSteps - 1, data.size.load()) + 1;
    return stepOrder[(start + (int) (position % length)) % numSteps];
}

template <typename FloatType>
void KwMod_StepLfoEngine<FloatType>::renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn,
                                                  bool transportRunning, int loopEndSample, bool loopEndArmed,
                                                  int numSamples)
{
    const int n = juce::jmin (numSamples, (int) view.getNumSamples(), cyclePhases.getNumSamples());
    if (! transportRunning || n <= 0 || view.getNumChannels() == 0)
        return;

    setHostPosition (hostPositionQn);

    if (data.speedChanged.exchange (false))
        updateSpeed();
    if (data.stepRatesChanged.exchange (false))
        updateStepRates();

    auto readStep = [this] (int step, int& wave, bool& on, float& level)
    {
        wave = juce::jlimit (0, numWaves - 1, data.stepWave[step].load());
        on = isOn (data.stepOn[step].load());
        level = data.stepValue[step].load();
    };

    int wave;
    bool on;
    float level;
    readStep (juce::jmax (currentStep, 0), wave, on, level);

    const double swing = (double) data.swing.load();
    shuffle.setAmountAndRebuild (swing);

    juce::dsp::AudioBlock<double> cycleView (cyclePhases);
    cyclePhasor.renderPhases (cycleView, n);

    // A phase after the render that lies below the previous block's end marks a wrap. The wrap is
    // counted so positions keep advancing across cycles.
    if (previousCyclePhase > (float) cyclePhasor.phase)
        ++cycleCount;
    previousCyclePhase = (float) cyclePhasor.phase;

    if (swing != 0.5)
        shuffle.process (cycleView, n);

    const double* cycle = cyclePhases.getReadPointer (0);
    int t = stepOfPhase (cycle[n - 1]);
    // An armed loop end holds the step, so no change is taken in this block.
    if (loopEndArmed)
        t = rawStep;

    int changeSample = -1;
    if (loopEndSample < 0 && t != rawStep)
    {
        // Finds the first sample already in the new step; the change is taken changeLeadSamples
        // earlier. Example: a boundary at sample 100 changes at 70, one at sample 10 changes at 0.
        int first = 0;
        while (first < n && stepOfPhase (juce::jmax (0.0, cycle[first])) == rawStep)
            ++first;

        rawStep = t;
        changeSample = juce::jlimit (0, n - 1, first - changeLeadSamples);
        currentStep = playedStep ((juce::int64) t + 16 * (juce::int64) cycleCount);
    }
    else if (loopEndSample >= 0)
    {
        // At a host loop jump the step comes from the cycle phase after this block's render,
        // nudged by 0.015 and rounded. Example: phase 0.5 gives x = 8.24 and step 8. y = 0.24 is
        // under 0.3, so the step restarts 10 samples before the jump. The cycle count is cleared.
        const double x = (double) LfoPhasor::frac ((float) cyclePhasor.phase + 0.015f) * 15.99999999;
        double y = x - std::floor (x);
        if (y > 0.9)
            y = 1.0 - y;

        rawStep = (int) std::floor (x + 0.5);
        cycleCount = 0;
        currentStep = playedStep (rawStep);

        // Near a step boundary the step starts again just before the jump.
        if (y < 0.3)
            changeSample = juce::jlimit (0, n - 1, loopEndSample - loopJumpLeadSamples);
    }

    applyStepRate (currentStep);
    juce::dsp::AudioBlock<double> stepView (stepPhases);
    stepPhasor.renderPhases (stepView, n);

    auto* out = view.getChannelPointer (0);
    const double* stepPhase = stepPhases.getReadPointer (0);
    int j = 0;

    for (int i = 0; i < n; ++i)
    {
        // The new step's settings load and its phase restarts at 0. The rest of the block is
        // rendered again into the start of stepPhases, and j resets to read from there.
        if (i == changeSample)
        {
            readStep (currentStep, wave, on, level);
            applyStepRate (currentStep);
            stepPhasor.phase = 0.0;
            stepPhasor.renderPhases (stepView, n - i);
            j = 0;
        }

        // Off steps write 0, the level wave writes the level itself, and other waves are scaled by
        // the level.
        if (! on)
            out[i] = 0.0f;
        else if (wave == levelWave)
            out[i] = level;
        else
            out[i] = waveTables[wave].processSampleUnchecked ((float) stepPhase[j]) * level;
        ++j;
    }

    data.displayStep.store (currentStep);
}

template class KwMod_StepLfoEngine<float>;
