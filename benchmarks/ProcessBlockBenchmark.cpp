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

void runProcessBlocks (benchmark::State& state, Kwvarnolt2_freeAudioProcessor& processor);

void processBlockDefaultPatch (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    Kwvarnolt2_freeAudioProcessor processor;
    runProcessBlocks (state, processor);
}

// All four modulation units on (LFO with jitter and smoothing, probability LFO with
// rate and phase ranges, step LFO with swing, sample-and-hold with a fast clock) and
// all eight macros set.
void processBlockAllModulation (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    Kwvarnolt2_freeAudioProcessor processor;

    const std::pair<const char*, float> settings[] = {
        { "mod_unit2_onoff", 1.0f }, { "mod_unit2_type", 1.0f }, { "mod_unit3_onoff", 1.0f }, { "mod_unit3_type", 2.0f },
        { "mod_unit4_onoff", 1.0f }, { "mod_unit4_type", 4.0f }, { "mod1_lfo_jit", 0.6f }, { "mod1_lfo_smth", 0.4f },
        { "mod2_plfo_raterngonoff", 1.0f }, { "mod2_plfo_phrngonoff", 1.0f }, { "mod3_slfo_swg", 0.7f },
        { "mod4_sah_dstrate", 0.9f }, { "mod4_sah_smth", 0.3f },
    };
    for (const auto& setting : settings)
        processor.setParameterValue (setting.first, setting.second);
    for (int k = 1; k <= 8; ++k)
        processor.setParameterValue ("mod_macro" + juce::String (k), k <= 4 ? 0.1f * (float) k : 1.0f);

    runProcessBlocks (state, processor);
}

void runProcessBlocks (benchmark::State& state, Kwvarnolt2_freeAudioProcessor& processor)
{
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
BENCHMARK (processBlockAllModulation)->Unit (benchmark::kMicrosecond);
BENCHMARK_MAIN();
