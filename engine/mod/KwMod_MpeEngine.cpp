/*
 * Plays the envelope table as a looping wave. Each block takes a newly drawn table if one is ready
 * and sets the phasor's rate from the record. It resyncs to the host while the transport runs,
 * then reads the phases through the table with linear interpolation.
 */
#include "engine/mod/KwMod_MpeEngine.h"

namespace
{
constexpr float mpeMaxHz = 10.0f;
constexpr float syncRateSteps = 27.0f;
} // namespace

template <typename FloatType>
KwMod_MpeEngine<FloatType>::KwMod_MpeEngine (ModMpeData& record, int unit) : data (record)
{
    this->unitIndex = unit;
    KwMod_MpeEngine::initialise();
}

template <typename FloatType>
void KwMod_MpeEngine<FloatType>::initialise()
{
    envelopeTable.fill (0.0f);
    tableScale = 1023.0f;
    applyRate();
}

template <typename FloatType>
void KwMod_MpeEngine<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    this->spec = newSpec;
    phasor.prepare (newSpec);
    phasor.phase = 0.0f;
    phases.setSize (2, (int) juce::jmax ((juce::uint32) 16, newSpec.maximumBlockSize));
    phases.clear();
    applyRate();
}

template <typename FloatType>
void KwMod_MpeEngine<FloatType>::applyRate() noexcept
{
    // The synced choice runs in reverse: a syncRate of 0 gives normalised rate 1, and 27 gives 0.
    const float hz = phasor.synced ? this->getSyncedRate (1.0f - syncRateFraction, phasor.bpm)
                                   : this->getFreeRate (freeRate, mpeMaxHz);
    phasor.setFrequencyNow (std::abs (hz));
}

template <typename FloatType>
void KwMod_MpeEngine<FloatType>::setBpm (float tempo)
{
    phasor.setBpm (tempo > 0.0f ? tempo : 120.0f);
    if (phasor.synced)
        applyRate();
}

template <typename FloatType>
void KwMod_MpeEngine<FloatType>::setHostPosition (float positionQn)
{
    phasor.syncToHostPosition (positionQn);
}

template <typename FloatType>
void KwMod_MpeEngine<FloatType>::renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn,
                                              bool transportRunning, int, bool, int numSamples)
{
    const int n = juce::jmin (numSamples, (int) view.getNumSamples(), phases.getNumSamples());
    if (n <= 0 || view.getNumChannels() == 0)
        return;

    if (data.takeReadyTable (envelopeTable.data()))
        envelopeTable[tableSize] = envelopeTable[0];

    phasor.synced = data.sync.load();
    if (phasor.synced)
        syncRateFraction = juce::jlimit (0.0f, syncRateSteps, data.syncRate.load()) / syncRateSteps;
    else
        freeRate = data.freeRate.load();
    // The rate is applied on every block from the values just read, whichever mode changed.
    applyRate();

    if (transportRunning)
        setHostPosition (hostPositionQn);

    juce::dsp::AudioBlock<float> phaseBlock (phases);
    phasor.renderPhases (phaseBlock, n);

    const float* phase = phases.getReadPointer (0);
    auto* out = view.getChannelPointer (0);
    for (int i = 0; i < n; ++i)
    {
        // Example: phase 0.5 gives x 511.5 and k 511, so the output lies halfway between entries
        // 511 and 512.
        const float x = phase[i] * tableScale;
        const int k = juce::jlimit (0, tableSize - 1, (int) x);
        out[i] = envelopeTable[(size_t) k] + (x - (float) k) * (envelopeTable[(size_t) k + 1] - envelopeTable[(size_t) k]);
    }

    // displayCountdown starts at 0, so the first block publishes the position; after that it is
    // published about once every 1000 samples.
    displayCountdown -= n;
    if (displayCountdown <= 0)
    {
        data.displayPosition.store ((double) phasor.phase + (double) this->random.nextFloat() * 0.00001);
        displayCountdown = displayInterval;
    }
}

template class KwMod_MpeEngine<float>;
