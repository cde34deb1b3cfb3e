/*
 * Renders a sample-and-hold modulator into channel 0 of the view. The source is a wave table read
 * at phases from its own phasor, or a random number. A second phasor is the clock, and each wrap
 * of its phase latches a new held value. Each block applies the host position, rate flags from the
 * shared data record and tempo changes. It then latches, clamps, optionally slews and publishes
 * two display samples. prepare must run first: it sizes the scratch buffers, whose length caps
 * each block.
 */
#include "engine/mod/KwMod_SahEngine.h"

namespace
{
// Shape numbers handed to buildWaveTable for source waves 0 to 3, in that order.
constexpr int sourceShapes[] = { 0, 2, 6, 9 };
} // namespace

template <typename FloatType>
KwMod_SahEngine<FloatType>::KwMod_SahEngine (ModSahData& record, int unit) : data (record)
{
    this->unitIndex = unit;
    holdRandom.setSeedRandomly();
    // The qualified call runs this class's version directly, so the tables exist before the first
    // block.
    KwMod_SahEngine::initialise();
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::initialise()
{
    for (int w = 0; w < numSourceWaves; ++w)
        this->buildWaveTable (waveTables[w], sourceShapes[w]);
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    this->spec = newSpec;
    this->spec.numChannels = 1;
    // The scratch buffers hold at least 16 samples, and renderBlock renders no more than their
    // length per block.
    const int capacity = (int) juce::jmax ((juce::uint32) 16, newSpec.maximumBlockSize);
    sourcePhases.setSize (1, capacity);
    sourceValues.setSize (1, capacity);
    clockPhases.setSize (1, capacity);
    sourcePhases.clear();
    sourceValues.clear();
    clockPhases.clear();
    sourcePhasor.prepare (newSpec);
    clockPhasor.prepare (newSpec);
    slew.sampleRate = (float) newSpec.sampleRate;
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::reset()
{
    sourcePhasor.phase = 0.0f;
    clockPhasor.phase = 0.0f;
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::setHostPosition (float positionQn)
{
    sourcePhasor.syncToHostPosition (positionQn);
    clockPhasor.syncToHostPosition (positionQn);
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::setBpm (float tempo)
{
    sourcePhasor.setBpm (tempo);
    clockPhasor.setBpm (tempo);
    tempoChanged = true;
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::updateSourceRate() noexcept
{
    const float rate = data.sourceRate.load();
    const float hz = std::abs (data.sourceSync.load() ? this->getSyncedRate (rate, sourcePhasor.bpm)
                                                      : this->getFreeRate (rate, sourceMaxHz));
    // The source glides to its new rate. abs turns a negative rate into the same speed.
    if (hz != sourcePhasor.getTargetFrequency())
        sourcePhasor.setFrequencyTarget (hz);
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::updateRates() noexcept
{
    sourcePhasor.synced = data.sourceSync.load();
    clockPhasor.synced = data.clockSync.load();

    const float sourceRate = data.sourceRate.load();
    const float clockRate = data.clockRate.load();
    const float tempo = clockPhasor.bpm;

    // Both rates use the clock phasor's tempo; setBpm gives both phasors the same value. Unlike
    // updateSourceRate, both frequencies jump at once, without a glide.
    const float sourceHz = this->getBaseRate (sourcePhasor.synced, sourceRate, tempo, sourceMaxHz);
    const float clockHz = this->getBaseRate (clockPhasor.synced, clockRate, tempo, clockMaxHz);
    sourcePhasor.setFrequencyNow (std::abs (sourceHz));
    clockPhasor.setFrequencyNow (std::abs (clockHz));
}

template <typename FloatType>
void KwMod_SahEngine<FloatType>::renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn,
                                              bool transportRunning, int, bool, int numSamples)
{
    const int n = juce::jmin (numSamples, (int) view.getNumSamples(), clockPhases.getNumSamples());
    if (n <= 0 || view.getNumChannels() == 0)
        return;

    if (transportRunning)
        setHostPosition (hostPositionQn);

    // exchange clears each flag as it reads it, so a change is applied once. A clock change also
    // sets the source rate at once, through updateRates.
    if (data.sourceRateChanged.exchange (false))
        updateSourceRate();
    if (data.clockRateChanged.exchange (false))
        updateRates();

    // Synced rates follow a new host tempo at the next block.
    if (tempoChanged)
    {
        tempoChanged = false;
        if (data.sourceSync.load() || data.clockSync.load())
            updateRates();
    }

    // Index numSourceWaves (4) selects the random source; out-of-range values are clamped into
    // 0..4.
    const int sourceWave = juce::jlimit (0, numSourceWaves, data.sourceWave.load());
    const bool randomSource = sourceWave == numSourceWaves;

    if (! randomSource)
    {
        const float phaseOffset = data.sourcePhase.load();
        if (phaseOffset != sourcePhasor.phaseOffset)
            sourcePhasor.setPhaseOffset (juce::jlimit (0.0f, 0.9999f, phaseOffset));

        // While the random source is selected this render is skipped, so the source phasor does
        // not advance.
        juce::dsp::AudioBlock<float> phaseBlock (sourcePhases);
        sourcePhasor.renderPhases (phaseBlock, n);
        waveTables[sourceWave].processUnchecked (sourcePhases.getReadPointer (0), sourceValues.getWritePointer (0), (size_t) n);
    }

    juce::dsp::AudioBlock<float> clockBlock (clockPhases);
    clockPhasor.renderPhases (clockBlock, n);

    // Every wrap of the clock inside the block takes a new value, at the sample of
    // the wrap: a fast clock ticks several times per block. A wrap between two
    // blocks ticks at the new block's first sample; a drop of half a cycle or more
    // counts as a wrap (or a jump back), smaller drops from host syncing do not.
    const float* clock = clockPhases.getReadPointer (0);
    auto* out = view.getChannelPointer (0);
    float previous = lastClockPhase;
    for (int i = 0; i < n; ++i)
    {
        // Example: previous 0.98 and clock 0.02 gives 0.02 < 0.48, a tick; a drop from 0.30 to
        // 0.25 does not tick. lastClockPhase starts at 1.0, so a first sample below 0.5 ticks.
        if (clock[i] < previous - 0.5f)
            heldValue = randomSource ? holdRandom.nextFloat() : sourceValues.getSample (0, i);
        previous = clock[i];
        // Negative held values are written as 0.
        out[i] = juce::jmax (heldValue, 0.0f);
    }
    lastClockPhase = previous;

    const float smooth = data.smooth.load();
    if (smooth > 0.0f)
    {
        // Smoothing 0..1 is raised to the power 3.5, then mapped to 3 to 600 ms expressed in
        // samples. Example: smooth 0.5 gives p ≈ 0.088, about 0.056 s, so about 2677 samples at 48
        // kHz.
        const float p = (float) std::pow ((double) smooth, 3.5);
        slew.setTimeConstant ((p * 0.597f + 0.003f) * slew.sampleRate);
        slew.process (view.getSingleChannelBlock (0), n);
    }

    // Two samples displayStep apart are published per block, and the start moves on each block,
    // wrapped by the block length. Example: with n = 480 one block reads samples 0 and 256, the
    // next 32 and 288.
    displayIndex %= n;
    data.displayValues[0].exchange (out[displayIndex]);
    displayIndex = (displayIndex + displayStep) % n;
    data.displayValues[1].exchange (out[displayIndex]);
    displayIndex += displayStep;
}

template class KwMod_SahEngine<float>;
