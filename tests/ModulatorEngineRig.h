/*
 * Holds one modulator engine and its settings record, built for unit index 0 so that the record
 * answers to the "mod1_" parameter ids, at a fixed tempo set before prepare. Each render passes
 * the engine a one-channel view of numSamples samples and the quarter-note position of the samples
 * rendered so far, then adds them to the count, so blocks follow on in time. Tests may set samples
 * directly to jump the transport. renderSamples cuts a longer run into blocks of at most blockSize
 * and joins their output.
 */
#pragma once

// One modulator engine with its own settings record, rendered block by block into a
// one-channel buffer against a fake transport that advances with the samples.
#include <juce_dsp/juce_dsp.h>

#include <vector>

template <typename Engine, typename Record>
struct ModulatorEngineRig
{
    explicit ModulatorEngineRig (double rate = 48000.0, int block = 512, float tempo = 120.0f)
        : sampleRate (rate), blockSize (block), bpm (tempo), engine (record, 0), output (1, block)
    {
        record.buildParameterIds (0);
        engine.setBpm (bpm);
        engine.prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
    }

    // Samples per quarter note are rate × 60 / bpm: 24000 at 48 kHz and 120 bpm, so 36000 samples
    // give 1.5.
    double ppq() const { return (double) samples / (sampleRate * 60.0 / (double) bpm); }

    // Renders one block; returns its samples.
    std::vector<float> render (int numSamples = -1, int loopEndSample = -1, bool loopEndArmed = false,
                               bool running = true)
    {
        if (numSamples < 0)
            numSamples = blockSize;
        auto view = juce::dsp::AudioBlock<float> (output).getSubBlock (0, (size_t) numSamples);
        engine.renderBlock (view, (float) ppq(), running, loopEndSample, loopEndArmed, numSamples);
        samples += numSamples;
        const auto* p = output.getReadPointer (0);
        return std::vector<float> (p, p + numSamples);
    }

    std::vector<float> renderSamples (long long total)
    {
        std::vector<float> all;
        while (total > 0)
        {
            // For example, 4800 samples at 512 a block become nine blocks of 512, then one of 192.
            const int n = (int) std::min<long long> (blockSize, total);
            const auto block = render (n);
            all.insert (all.end(), block.begin(), block.end());
            total -= n;
        }
        return all;
    }

    double sampleRate;
    int blockSize;
    float bpm;
    long long samples = 0;
    Record record;
    Engine engine;
    juce::AudioBuffer<float> output;
};
