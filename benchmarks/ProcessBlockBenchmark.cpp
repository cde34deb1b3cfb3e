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

// Puts all nine effects into the rack, each doing work, and waits for the order
// to reach the rack.
void activateAllEffects (Kwvarnolt2_freeAudioProcessor& processor)
{
    const std::pair<const char*, float> settings[] = {
        { "fx_oct", 1.0f }, { "fx_tp", -2.0f }, { "fx_harm_pshift1", 7.0f }, { "fx_harm_pshift2", -5.0f },
        { "fx_scale_root", 2.0f }, { "fx_vel_rnd", 0.4f }, { "fx_chance_ch", 0.8f }, { "fx_necho_repeat", 7.0f },
        { "fx_midictrl_mw", 0.5f }, { "fx_midictrl_mw_modsrc1", 1.0f }, { "fx_midictrl_mw_moddep1", 0.8f },
        { "fx_ccctrl_target1", 20.0f }, { "fx_ccctrl_val1", 0.3f },
    };
    for (const auto& [id, value] : settings)
        processor.setParameterValue (id, value);

    processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:10 20 30 40 50 60 70 80 90", nullptr);
    const auto end = juce::Time::getMillisecondCounter() + 1200;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

void runProcessBlock (benchmark::State& state, bool allEffects)
{
    juce::ScopedJuceInitialiser_GUI juce;
    Kwvarnolt2_freeAudioProcessor processor;
    if (allEffects)
        activateAllEffects (processor);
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

void processBlockDefaultPatch (benchmark::State& state) { runProcessBlock (state, false); }
void processBlockAllNineEffects (benchmark::State& state) { runProcessBlock (state, true); }
} // namespace

BENCHMARK (processBlockDefaultPatch)->Unit (benchmark::kMicrosecond);
BENCHMARK (processBlockAllNineEffects)->Unit (benchmark::kMicrosecond);
BENCHMARK_MAIN();
