// processBlock of the default patch at 44.1 kHz, 512-sample blocks, transport running.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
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

void processBlockDefaultPatch (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    Kwvarnolt2_freeAudioProcessor processor;
    RunningPlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 512);

    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    long long position = 0;

    for (auto _ : state)
    {
        playHead.ppq = (double) position / 22050.0;
        midi.clear();
        processor.processBlock (audio, midi);
        benchmark::DoNotOptimize (midi.getNumEvents());
        position += 512;
    }

    state.SetItemsProcessed (state.iterations());
}
} // namespace

BENCHMARK (processBlockDefaultPatch)->Unit (benchmark::kMicrosecond);
BENCHMARK_MAIN();
