// processBlock of the default patch at 44.1 kHz, 512-sample blocks, transport running.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace juce
{
// The framework's own step of its dispatch loop (modal loops are off in this build).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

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

using Settings = std::initializer_list<std::pair<const char*, float>>;

void applySettings (Kwvarnolt2_freeAudioProcessor& processor, Settings settings)
{
    for (const auto& [id, value] : settings)
        processor.setParameterValue (id, value);
}

// Lets the message thread deliver what the parameters started (the rack order).
void runMessageThreadFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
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
    runMessageThreadFor (1200);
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

void runProcessBlock (benchmark::State& state, void (*setUp) (Kwvarnolt2_freeAudioProcessor&))
{
    juce::ScopedJuceInitialiser_GUI juce;
    Kwvarnolt2_freeAudioProcessor processor;
    if (setUp != nullptr)
        setUp (processor);

    RunningPlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 512);

    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    long long position = 0;
    long long events = 0;

    for (auto _ : state)
    {
        playHead.ppq = (double) position / 22050.0;
        midi.clear();
        processor.processBlock (audio, midi);
        events += midi.getNumEvents();
        position += 512;
    }

    state.SetItemsProcessed (state.iterations());
    state.counters["events/block"] = benchmark::Counter ((double) events / (double) juce::jmax<benchmark::IterationCount> (1, state.iterations()));
}

void processBlockDefaultPatch (benchmark::State& state) { runProcessBlock (state, nullptr); }
void processBlockAllNineEffects (benchmark::State& state) { runProcessBlock (state, activateAllEffects); }
void processBlockAllModulation (benchmark::State& state) { runProcessBlock (state, activateAllModulation); }
} // namespace

BENCHMARK (processBlockDefaultPatch)->Unit (benchmark::kMicrosecond);
BENCHMARK (processBlockAllNineEffects)->Unit (benchmark::kMicrosecond);
BENCHMARK (processBlockAllModulation)->Unit (benchmark::kMicrosecond);
BENCHMARK_MAIN();
