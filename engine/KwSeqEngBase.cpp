/*
 * Seeds each sequencer engine's generator from a shared source and reads modulation channels out
 * of a block. readModulationSource maps a 1-based source to a channel. It reads either one sample
 * or the block's maximum. sumModulation shapes each of its two slot depths through curve1 and adds
 * the weighted source values.
 */
#include "engine/KwSeqEngBase.h"

#include "engine/seq/SeqRandomSeeds.h"

KwSeqEngBase::KwSeqEngBase()
{
    // Seeds come from one place, so a test can make every engine's pattern
    // reproducible, and reseeding never asks the operating system.
    random.setSeed (SeqRandomSeeds::next());
}

bool isValidModulationSource (int32_t source) noexcept
{
    return source >= 1 && source <= KwSeqEngBase::numModulationChannels;
}

float readModulationSource (const juce::dsp::AudioBlock<float>& block, int32_t source, int32_t sampleIndex) noexcept
{
    const auto channel = (size_t) (source - 1);
    const auto numSamples = (int) block.getNumSamples();

    // A source outside 1..12, a channel the block lacks or an empty block gives 0.
    if (! isValidModulationSource (source) || channel >= block.getNumChannels() || numSamples <= 0)
        return 0.0f;

    const auto* samples = block.getChannelPointer (channel);

    // An index past the end is clamped; index 600 in a 512-sample block reads sample 511.
    if (sampleIndex >= 0)
        return samples[juce::jmin (sampleIndex, numSamples - 1)];

    return juce::FloatVectorOperations::findMinAndMax (samples, numSamples).getEnd();
}

double KwSeqEngBase::sumModulation (const juce::dsp::AudioBlock<float>& block, int32_t source1, int32_t source2,
                                    int32_t sampleIndex, double depth1, double depth2) const noexcept
{
    float sum = 0.0f;
    const int32_t sources[] = { source1, source2 };
    const double depths[] = { depth1, depth2 };

    for (int slot = 0; slot < 2; ++slot)
    {
        // A zero depth skips both the table and the read.
        if (! isValidModulationSource (sources[slot]) || depths[slot] == 0.0)
            continue;

        const auto depth = curveLookupSigned (curveTables->curve1, (float) depths[slot]);
        sum += depth * readModulationSource (block, sources[slot], sampleIndex);
    }

    return (double) juce::jlimit (-0.999999f, 0.999999f, sum);
}
