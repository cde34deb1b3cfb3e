/*
 * Fills one channel per unit from the engine its type selects, then the macro channels, for each
 * block. Any samples past the prepared capacity repeat the last rendered value. A sample countdown
 * decides when unit peaks are published. prepare must come first: before it the capacity is 0 and
 * every block becomes zeros.
 */
#include "engine/mod/KwVarn2_ModHandler.h"

namespace
{
// ownRecords is declared before records, so it already exists when this fills it. If it were
// declared after, its own initialisation would run later and drop the set the records point into.
ModHandlerRecords completeRecords (const ModHandlerRecords& given, std::unique_ptr<ModRecordSet>& own)
{
    if (given.isComplete())
        return given;

    own = std::make_unique<ModRecordSet>();
    return own->records();
}
} // namespace

template <typename FloatType>
KwVarn2_ModHandler<FloatType>::KwVarn2_ModHandler (const ModHandlerRecords& given)
    : records (completeRecords (given, ownRecords)),
      macroEngine (*records.macroData)
{
    for (int u = 0; u < numUnits; ++u)
        units[(size_t) u] = std::make_unique<KwVarn2_ModUnitEngine<FloatType>> (u, records);
    random.setSeedRandomly();
}

template <typename FloatType>
KwVarn2_ModHandler<FloatType>::~KwVarn2_ModHandler() = default;

template <typename FloatType>
void KwVarn2_ModHandler<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    for (auto& unit : units)
        unit->prepare (newSpec);
    macroEngine.prepare (newSpec);

    // 40 ms, with 0.04 as a single-precision constant: 1919 samples at 48 kHz.
    displayInterval = (int) (newSpec.sampleRate * (double) 0.04f);
    preparedCapacity = (int) juce::jmax ((juce::uint32) 16, newSpec.maximumBlockSize);
}

template <typename FloatType>
void KwVarn2_ModHandler<FloatType>::reset()
{
    for (auto& unit : units)
        unit->reset();
}

template <typename FloatType>
void KwVarn2_ModHandler<FloatType>::setBpm (float bpm)
{
    for (auto& unit : units)
        unit->setBpm (bpm);
}

template <typename FloatType>
void KwVarn2_ModHandler<FloatType>::renderBlock (float ppq, juce::dsp::AudioBlock<FloatType> channels, bool running,
                                                 int32_t wrapSample, bool loopWrapArmed, int32_t numSamples)
{
    jassert (channels.getNumChannels() >= (size_t) numChannels);
    numSamples = juce::jmin (numSamples, (int32_t) channels.getNumSamples());
    if (numSamples <= 0)
        return;

    // The engines' buffers hold the prepared block size; nothing renders past it.
    const int n = juce::jmin ((int) numSamples, preparedCapacity);
    const auto rendered = channels.getSubBlock (0, (size_t) n);
    const int unitChannels = juce::jmin (numUnits, (int) channels.getNumChannels());

    for (int u = 0; u < unitChannels; ++u)
    {
        auto view = rendered.getSingleChannelBlock ((size_t) u);
        // The on switch and type are read each block, so a type change takes effect at the next
        // block.
        if (records.unitData->on[u].load())
            units[(size_t) u]->getEngine (records.unitData->type[u].load())
                .renderBlock (view, ppq, running, wrapSample, loopWrapArmed, n);
        else
            view.clear();
    }

    // Macros render only when the block has all channels, into the channels after the units.
    if (channels.getNumChannels() >= (size_t) numChannels)
        macroEngine.renderBlock (rendered.getSubsetChannelBlock ((size_t) numUnits, (size_t) ModMacroData::numMacros),
                                 ppq, running, wrapSample, loopWrapArmed, n);

    if (n < numSamples)
    {
        for (size_t c = 0; c < channels.getNumChannels(); ++c)
        {
            auto* samples = channels.getChannelPointer (c);
            // Example: 600 samples with a capacity of 512 copy sample 511 into samples 512 to 599.
            // With n at 0 the whole block becomes zeros.
            const FloatType held = n > 0 ? samples[n - 1] : FloatType();
            juce::FloatVectorOperations::fill (samples + n, held, (int) numSamples - n);
        }
    }

    // The countdown subtracts whole blocks and starts at 0, so the first block publishes. Example:
    // with an interval of 1919 and 512-sample blocks, every fourth block publishes.
    displayCountdown -= numSamples;
    if (displayCountdown <= 0)
    {
        publishDisplayValues (channels, numSamples);
        displayCountdown = displayInterval;
    }
}

template <typename FloatType>
void KwVarn2_ModHandler<FloatType>::publishDisplayValues (const juce::dsp::AudioBlock<FloatType>& channels,
                                                          int numSamples) noexcept
{
    const float dither = random.nextFloat() * 1.0e-7f;
    for (int u = 0; u < juce::jmin (numUnits, (int) channels.getNumChannels()); ++u)
    {
        // The maximum of each unit channel, held tail included, plus a dither under 1e-7, clamped
        // to 0..1. Macro channels are not published.
        const auto peak = juce::FloatVectorOperations::findMinAndMax (channels.getChannelPointer ((size_t) u), numSamples).getEnd();
        const float v = (float) peak + dither;
        records.displayValues[u].exchange (v < 0.0f ? 0.0f : juce::jmin (v, 1.0f));
    }
}

template class KwVarn2_ModHandler<float>;
