// processBlock at 44.1 kHz with the transport running, with 64, 512 and 4096-sample
// blocks, for these patches: the default patch (-1), each sequencer mode (0..5),
// all nine effects (6), all modulation units and macros (7), and the heaviest
// patch: four units of different kinds, eight macros on, nine effects (8).
// "rt_fraction" is the time a block takes as a fraction of its real-time length.
//   kw_benchmarks --benchmark_counters_tabular=true
#include "MessageLoop.h"
#include "RunningPlayHead.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double sampleRate = 44100.0;

enum Patch
{
    defaultPatch = -1,
    allEffectsPatch = 6,
    allModulationPatch = 7,
    heaviestPatch = 8
};

using Settings = std::initializer_list<std::pair<const char*, float>>;

void applySettings (Kwvarnolt2_freeAudioProcessor& processor, Settings settings)
{
    for (const auto& [id, value] : settings)
        processor.setParameterValue (id, value);
}

// All nine effects in the rack, each doing work.
void activateAllEffects (Kwvarnolt2_freeAudioProcessor& processor)
{
    applySettings (processor, {
        { "fx_oct", 1.0f }, { "fx_tp", -2.0f }, { "fx_harm_pshift1", 7.0f }, { "fx_harm_pshift2", -5.0f },
        { "fx_scale_root", 2.0f }, { "fx_vel_rnd", 0.4f }, { "fx_chance_ch", 0.8f }, { "fx_necho_repeat", 7.0f },
        { "fx_midictrl_mw", 0.5f }, { "fx_midictrl_mw_modsrc1", 1.0f }, { "fx_midictrl_mw_moddep1", 0.8f },
        { "fx_ccctrl_target1", 20.0f }, { "fx_ccctrl_val1", 0.3f },
    });
    processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:10 20 30 40 50 60 70 80 90", nullptr);
    // The message thread delivers the rack order the parameters started.
    runMessageLoopFor (1200);
}

// All four modulation units on (LFO with jitter and smoothing, probability LFO with
// rate and phase ranges, step LFO with swing, sample-and-hold with a fast clock) and
// all eight macros set.
void activateAllModulation (Kwvarnolt2_freeAudioProcessor& processor)
{
    applySettings (processor, {
        { "mod_unit2_onoff", 1.0f }, { "mod_unit2_type", 1.0f }, { "mod_unit3_onoff", 1.0f }, { "mod_unit3_type", 2.0f },
        { "mod_unit4_onoff", 1.0f }, { "mod_unit4_type", 4.0f }, { "mod1_lfo_jit", 0.6f }, { "mod1_lfo_smth", 0.4f },
        { "mod2_plfo_raterngonoff", 1.0f }, { "mod2_plfo_phrngonoff", 1.0f }, { "mod3_slfo_swg", 0.7f },
        { "mod4_sah_dstrate", 0.9f }, { "mod4_sah_smth", 0.3f },
    });
    for (int k = 1; k <= 8; ++k)
        processor.setParameterValue ("mod_macro" + juce::String (k), k <= 4 ? 0.1f * (float) k : 1.0f);
}

void setUpPatch (Kwvarnolt2_freeAudioProcessor& processor, int patch)
{
    if (patch >= 0 && patch < 6)
        processor.setParameterValue ("seq_mode", (float) patch);
    if (patch == allEffectsPatch || patch == heaviestPatch)
        activateAllEffects (processor);
    if (patch == allModulationPatch || patch == heaviestPatch)
        activateAllModulation (processor);
}

// range(0): the patch (see above); range(1): the block size.
void processBlock (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    Kwvarnolt2_freeAudioProcessor processor (juce::PluginHostType::UnknownHost);
    RunningPlayHead playHead;
    processor.setPlayHead (&playHead);

    const int blockSize = (int) state.range (1);
    processor.prepareToPlay (sampleRate, blockSize);
    setUpPatch (processor, (int) state.range (0));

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
    ->ArgNames ({ "patch", "block" })
    ->ArgsProduct ({ { defaultPatch, 0, 1, 2, 3, 4, 5, allEffectsPatch, allModulationPatch, heaviestPatch }, { 64, 512, 4096 } })
    ->Unit (benchmark::kMicrosecond);
