/*
 * Renders modulator kind 1 in segments. renderBlock renders plain phases and splits the block
 * wherever the phase wraps. At each wrap, startCycle picks a weighted wave slot and a held random
 * value, plus a new rate and phase offset when ranges are on. Every draw comes from one generator,
 * cycleRandom. prepare and reset set currentWave to -1, so the next block starts a cycle at its
 * first sample.
 */
#include "engine/mod/KwMod_ProbLfoEngine.h"

namespace
{
constexpr int probShapes[] = { 0, 2, 6, 7, 12, 15, 19 };
constexpr int randomSlot = 7;
constexpr float maxHz = 20.0f;
} // namespace

// Example: p 0.5 between 0.01 and 20 gives exp of the mean of their logs, about 0.447 Hz. The
// exponent and the result are each rounded to single precision.
double logScaleInterpolate (float p, float min, float max) noexcept
{
    const double a = std::log ((double) min), b = std::log ((double) max);
    const float e = (float) (a + (b - a) * (double) p);
    return (double) (float) std::exp ((double) e);
}

template <typename FloatType>
KwMod_ProbLfoEngine<FloatType>::KwMod_ProbLfoEngine (ModProbLfoData& record, int unit) : data (record)
{
    this->unitIndex = unit;
    cycleRandom.setSeedRandomly();
    KwMod_ProbLfoEngine::initialise();
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::initialise()
{
    for (int t = 0; t < numTables; ++t)
        this->buildWaveTable (waveTables[t], probShapes[t]);
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    this->spec = newSpec;
    phases.setSize (1, (int) juce::jmax ((juce::uint32) 16, newSpec.maximumBlockSize));
    phases.clear();
    phasor.prepare (newSpec);
    currentWave = -1;
    cycleRandom.setSeedRandomly();
    phasor.phase = 0.0f;
    previousPhase = 1.0f;
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::reset()
{
    phasor.phase = 0.0f;
    previousPhase = 1.0f;
    currentWave = -1;
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::setBpm (float tempo)
{
    phasor.setBpm (tempo);
    // A synced base rate follows the new tempo at once (a drawn rate at the next cycle).
    if (phasor.synced && ! data.rateRangeOn.load())
        updateRate();
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::setHostPosition (float positionQn)
{
    phasor.syncToHostPosition (positionQn);
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::updateRate() noexcept
{
    phasor.synced = data.sync.load();
    const float rate = data.rate.load();
    const float hz = this->getBaseRate (phasor.synced, rate, phasor.bpm, maxHz);
    phasor.setFrequencyTarget (std::abs (hz));
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::randomizeRate() noexcept
{
    // Without a rate range, the cycle runs at the base rate.
    if (! data.rateRangeOn.load())
    {
        updateRate();
        return;
    }

    const float low = data.rateRangeMin.load(), high = data.rateRangeMax.load();
    // Example: a range of 0.2..0.6 and a draw of 0.5 give r 0.4, which means a free rate of 8.006
    // Hz or the synced rate that 0.4 selects.
    const float r = juce::jlimit (0.0f, 1.0f, low + (high - low) * cycleRandom.nextFloat());
    const float hz = phasor.synced ? this->getSyncedRate (r, phasor.bpm) : getDrawnFreeRate (r);
    phasor.setFrequencyTarget (std::abs (hz));
}

template <typename FloatType>
float KwMod_ProbLfoEngine<FloatType>::pickPhaseOffset() noexcept
{
    if (! data.phaseRangeOn.load())
        return data.phase.load();

    const float low = data.phaseRangeMin.load(), high = data.phaseRangeMax.load();
    return juce::jlimit (0.0f, 1.0f, low + (high - low) * cycleRandom.nextFloat());
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::applyPhaseOffset (float offset) noexcept
{
    cycleOffset = juce::jlimit (0.0f, 0.9999f, offset);
}

template <typename FloatType>
int KwMod_ProbLfoEngine<FloatType>::chooseWave() noexcept
{
    if (data.weightsChanged.exchange (false))
        for (int i = 0; i < numSlots; ++i)
            weights[i] = juce::jlimit (0, 100, (int) (data.waveWeights[i].load() * 100.0f));

    int sum = 0;
    for (auto w : weights)
        sum += w;

    // When every weight is zero, each slot gets the same chance.
    if (sum == 0)
        return cycleRandom.nextInt (numSlots);

    // Example: weights of 50 on slots 0 and 1 and 0 elsewhere give a sum of 100. A draw of 70
    // passes slot 0's bound of 50 and falls under slot 1's 100.
    const int r = cycleRandom.nextInt (sum);
    int upper = 0;
    for (int i = 0; i < numSlots; ++i)
    {
        upper += weights[i];
        if (r < upper)
            return i;
    }
    return numSlots - 1;
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::startCycle() noexcept
{
    // The generator is seeded randomly at construction and in prepare; reseeding it
    // here would read the system clock on the audio thread.
    currentWave = chooseWave();
    heldRandom = cycleRandom.nextFloat();
    if (data.rateRangeOn.load())
        randomizeRate();
    applyPhaseOffset (pickPhaseOffset());
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::renderCycleSegment (float* phaseValues, float* out, int begin, int end) const noexcept
{
    if (end <= begin)
        return;

    const int slot = juce::jlimit (0, randomSlot, currentWave);
    if (slot == randomSlot)
    {
        juce::FloatVectorOperations::fill (out + begin, heldRandom, end - begin);
        return;
    }

    if (cycleOffset != 0.0f)
        for (int i = begin; i < end; ++i)
            phaseValues[i] = LfoPhasor::frac (phaseValues[i] + cycleOffset);

    waveTables[slot].processUnchecked (phaseValues + begin, out + begin, (size_t) (end - begin));
}

template <typename FloatType>
void KwMod_ProbLfoEngine<FloatType>::renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn,
                                                  bool transportRunning, int, bool, int numSamples)
{
    const int n = juce::jmin (numSamples, (int) view.getNumSamples(), phases.getNumSamples());
    if (n <= 0 || view.getNumChannels() == 0)
        return;

    if (transportRunning)
        setHostPosition (hostPositionQn);

    // Range changes act at once rather than at the next cycle. Without a phase range, the offset
    // follows the phase setting on every block.
    if (data.rateRangeChanged.exchange (false))
        randomizeRate();
    if (data.phaseRangeChanged.exchange (false))
        applyPhaseOffset (pickPhaseOffset());
    if (data.rateChanged.exchange (false))
        updateRate();
    if (! data.phaseRangeOn.load())
        applyPhaseOffset (data.phase.load());

    // The phasor renders plain phases; each cycle adds its own offset, so that a
    // cycle's wave, random value and offset start exactly at the sample where the
    // phase wraps, however many cycles a block holds.
    juce::dsp::AudioBlock<float> phaseBlock (phases);
    phasor.renderPhases (phaseBlock, n);
    float* phase = phases.getWritePointer (0);
    auto* out = view.getChannelPointer (0);

    float previous = previousPhase;
    // For a fresh cycle, the comparison starts from the first sample's own phase, so that sample
    // is not seen as a wrap.
    if (currentWave < 0)
    {
        startCycle();
        previous = phase[0];
    }

    int segmentStart = 0;
    for (int i = 0; i < n; ++i)
    {
        // A drop of half a cycle or more is a wrap (or a jump back of the host).
        if (phase[i] < previous - 0.5f)
        {
            renderCycleSegment (phase, out, segmentStart, i);
            startCycle();
            segmentStart = i;
        }
        previous = phase[i];
    }
    renderCycleSegment (phase, out, segmentStart, n);
    // Kept so that a wrap across the block boundary is found at the next block's first sample.
    previousPhase = previous;

    // The three switches run in this order: inversion, then squaring, then tanh of twice the
    // value.
    if (data.invert.load())
        for (int i = 0; i < n; ++i)
            out[i] = 1.0f - out[i];

    if (data.sat.load())
        juce::FloatVectorOperations::multiply (out, out, n);

    if (data.squ.load())
        for (int i = 0; i < n; ++i)
            out[i] = juce::dsp::FastMathApproximations::tanh (out[i] * 2.0f);

    const auto peak = juce::FloatVectorOperations::findMaximum (out, n);
    // This takes one draw from cycleRandom on every block, which shifts the sequence of later
    // cycle draws.
    data.displayOutput.store ((double) peak + (double) cycleRandom.nextFloat() * 0.000001);
}

template class KwMod_ProbLfoEngine<float>;
