// processBlock at 44.1 kHz with the transport running: the default patch and each
// sequencer mode, with 64, 512 and 4096-sample blocks. "rt_fraction" is the time
// a block takes as a fraction of the block's real-time length.
//   kw_benchmarks --benchmark_counters_tabular=true
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double sampleRate = 44100.0;

struct RunningPlayHead : juce::AudioPlayHead
{
    double ppq = 0.0;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setPpqPosition (ppq);
        info.setIsPlaying (true);
        return info;
    }
};

// range(0): the sequencer mode, or -1 for the default patch; range(1): the block size.
void processBlock (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    Kwvarnolt2_freeAudioProcessor processor (juce::PluginHostType::UnknownHost);
    RunningPlayHead playHead;
    processor.setPlayHead (&playHead);

    const int mode = (int) state.range (0);
    const int blockSize = (int) state.range (1);
    processor.prepareToPlay (sampleRate, blockSize);

    if (mode >= 0)
        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                if (ranged->getParameterID() == "seq_mode")
                    ranged->setValueNotifyingHost (ranged->convertTo0to1 ((float) mode));

    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;
    long long position = 0;

    for (auto _ : state)
    {
        playHead.ppq = (double) position / (sampleRate / 2.0);
        midi.clear();
        processor.processBlock (audio, midi);
        benchmark::DoNotOptimize (midi.getNumEvents());
        position += blockSize;
    }

    state.SetItemsProcessed (state.iterations());
    state.counters["rt_fraction"] = benchmark::Counter ((double) state.iterations() * blockSize / sampleRate,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK (processBlock)
    ->ArgNames ({ "mode", "block" })
    ->ArgsProduct ({ { -1, 0, 1, 2, 3, 4, 5 }, { 64, 512, 4096 } })
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_MAIN();
