/*
 * Renders modulator kind 0 block by block. renderBlock may resync the phasor to the host, then
 * renders phases and looks them up in the chosen wave table. It then applies the switches, jitter,
 * smoothing, width and offset, and clips the result to 0..1. Every setting is read from the shared
 * record on each block. Until prepare sizes the phase buffer, renderBlock writes nothing.
 */
#include "engine/mod/KwMod_LfoEngine.h"

template <typename FloatType>
KwMod_LfoEngine<FloatType>::KwMod_LfoEngine (ModLfoData& record, int unit) : data (record)
{
    this->unitIndex = unit;
    jitter.random.setSeedRandomly();
    // Builds the eight wave tables before the engine is prepared.
    KwMod_LfoEngine::initialise();
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::initialise()
{
    for (int w = 0; w < numWaves; ++w)
        this->buildWaveTable (waveTables[w], shapeNumbers[w]);
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::Jitter::prepare (const juce::dsp::ProcessSpec& spec)
{
    phases.setSize (1, (int) juce::jmax ((juce::uint32) 16, spec.maximumBlockSize));
    phases.clear();
    phasor.prepare (spec);
    random.setSeedRandomly();
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::Jitter::setJitter (float jitterValue) noexcept
{
    // The jitter rate grows as the 2.5th power: 0.5 gives about 17.7 Hz and an amount of 0.118,
    // and 1 gives 100 Hz and 0.667. The floor keeps the rate above zero.
    const float rate = juce::jmax ((float) std::pow ((double) jitterValue, 2.5) * 100.0f, 0.0001f);
    if (rate != phasor.getTargetFrequency())
        phasor.setFrequencyTarget (rate);
    amount = rate * 0.0066666f;
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    this->spec = newSpec;
    const int capacity = (int) juce::jmax ((juce::uint32) 16, newSpec.maximumBlockSize);
    phases.setSize (2, capacity);
    jitterBuffer.setSize (1, capacity);
    jitter.prepare (newSpec);
    phasor.prepare (newSpec);
    slew.sampleRate = (float) newSpec.sampleRate;
    // The rate is set for the new sample rate before reset zeroes the phase and clears the freshly
    // sized jitter buffer.
    updateRate();
    reset();
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::reset()
{
    phasor.phase = 0.0f;
    // Clearing drops the jitter fed back from earlier blocks.
    jitterBuffer.clear();
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::setHostPosition (float positionQn)
{
    phasor.syncToHostPosition (positionQn);
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::setBpm (float tempo)
{
    phasor.setBpm (tempo);
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::updateRate() noexcept
{
    phasor.synced = data.sync.load();
    const float rate = data.rate.load();
    // Example: a free rate of 0.5 gives exp of the midpoint between log 0.01 and log 20, about
    // 0.447 Hz.
    const float hz = this->getBaseRate (phasor.synced, rate, phasor.bpm, maxRateHz);
    phasor.setFrequencyNow (std::abs (hz));
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::addJitter (float* out, int n) noexcept
{
    jitter.setJitter (data.jitter.load());

    juce::dsp::AudioBlock<float> jitterPhases (jitter.phases);
    jitter.phasor.renderPhases (jitterPhases, n);
    const float p = jitter.phasor.phase;

    // Wraps are seen per block. A phase at the block's end below the last block's end means the
    // jitter phasor passed 1, so a new random target in -1..1 is drawn and the old one becomes the
    // start of the ramp.
    if (jitter.lastPhase > p)
    {
        jitter.previousTarget = jitter.target;
        jitter.target = (jitter.random.nextFloat() - 0.5f) * 2.0f;
    }

    auto* buffer = jitterBuffer.getWritePointer (0);
    const auto* ramp = jitter.phases.getReadPointer (0);
    for (int i = 0; i < n; ++i)
    {
        float v = (jitter.target - jitter.previousTarget) * ramp[i] + jitter.previousTarget;
        if (std::isnan (v))
            v = 0.0f;
        // The buffer still holds the previous block's scaled jitter, so each sample adds its ramp
        // value onto it before the whole buffer is scaled by amount.
        buffer[i] += v;
    }
    juce::FloatVectorOperations::multiply (buffer, jitter.amount, n);
    jitter.lastPhase = p;

    juce::FloatVectorOperations::add (out, buffer, n);
}

template <typename FloatType>
void KwMod_LfoEngine<FloatType>::renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn,
                                              bool transportRunning, int, bool, int numSamples)
{
    // A block longer than the prepared capacity is cut to that capacity.
    const int n = juce::jmin (numSamples, (int) view.getNumSamples(), phases.getNumSamples());
    if (n <= 0 || view.getNumChannels() == 0)
        return;

    if (transportRunning && data.sync.load())
        setHostPosition (hostPositionQn);

    const float phaseOffset = data.phase.load();
    if (phaseOffset != phasor.phaseOffset)
        phasor.setPhaseOffset (juce::jlimit (0.0f, 0.9999f, phaseOffset));

    juce::dsp::AudioBlock<float> phaseBlock (phases);
    phasor.renderPhases (phaseBlock, n);
    // The rate is read after the phases are rendered, so a changed rate takes effect from the next
    // block.
    updateRate();

    auto* out = view.getChannelPointer (0);
    const int wave = juce::jlimit (0, numWaves - 1, data.wave.load());
    waveTables[wave].processUnchecked (phases.getReadPointer (0), out, (size_t) n);

    const bool invert = data.invert.load(), square = data.square.load(), saturate = data.saturate.load();
    if (invert || square || saturate)
        for (int i = 0; i < n; ++i)
            out[i] = applySwitches (out[i], invert, square, saturate);

    if (data.jitter.load() > 0.0f)
        addJitter (out, n);

    const float smooth = data.smooth.load();
    if (smooth > 0.0f)
    {
        const float s = smooth * smooth * smooth;
        // The time constant is (s x 0.597 + 0.003) seconds, converted to samples: smooth 1 gives
        // 0.6 s and smooth 0.5 gives about 0.078 s.
        slew.setTimeConstant ((s * 0.597f + 0.003f) * slew.sampleRate);
        slew.process (view.getSingleChannelBlock (0), n);
    }

    const float width = data.width.load();
    if (width != 1.0f)
    {
        juce::FloatVectorOperations::multiply (out, width, n);
        // Scales around the centre: width 0.5 maps 0..1 to 0.25..0.75.
        juce::FloatVectorOperations::add (out, (1.0f - width) * 0.5f, n);
    }

    const float offset = data.offset.load();
    if (offset != 0.0f)
        juce::FloatVectorOperations::add (out, offset, n);

    juce::FloatVectorOperations::clip (out, out, 0.0f, 1.0f, n);

    data.displayPhase.store ((double) phasor.phase);
}

template class KwMod_LfoEngine<float>;
