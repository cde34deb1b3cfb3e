// Saving and loading the whole state, as a host does for a project save and, in some
// hosts, for every undo point. The default state (about 636 KB of chunk):
//   stateChunkThroughVst2Entry/save|load: the built plug-in loaded through its
//     VST 2 entry, effGetChunk / effSetChunk called from the host's thread (on
//     Linux the framework's message thread is a thread of its own, so a load
//     includes handing the editor's trees over to it);
//   stateChunkOnMessageThread/save|load: the processor called directly on the
//     message thread, where the live trees are written and restored.
//   kw_benchmarks --benchmark_filter=stateChunk
#include "HostSession.h"
#include "PluginLibrary.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
enum Direction
{
    save = 0,
    load = 1
};

void reportChunk (benchmark::State& state, size_t chunkBytes)
{
    state.counters["chunk_kb"] = (double) chunkBytes / 1024.0;
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) chunkBytes);
}

void stateChunkThroughVst2Entry (benchmark::State& state)
{
    std::string error;
    PluginLibrary library;
    if (! library.open (KW_BENCHMARK_PLUGIN_PATH, error))
    {
        state.SkipWithError (error.c_str());
        return;
    }

    auto entry = library.findEntry ("VSTPluginMain");
    HostSession session;
    if (entry == nullptr || ! session.attach (entry (&HostSession::hostCallback), error))
    {
        state.SkipWithError ("the plug-in has no usable VST 2 entry");
        return;
    }

    const auto chunk = session.getChunk();

    for (auto _ : state)
    {
        if (state.range (0) == save)
            benchmark::DoNotOptimize (session.getChunk());
        else
            session.setChunk (chunk);
    }

    reportChunk (state, chunk.size());
}

void stateChunkOnMessageThread (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI framework;
    Kwvarnolt2_freeAudioProcessor processor (juce::PluginHostType::UnknownHost);

    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);

    for (auto _ : state)
    {
        if (state.range (0) == save)
        {
            juce::MemoryBlock written;
            processor.getStateInformation (written);
            benchmark::DoNotOptimize (written.getData());
        }
        else
        {
            processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        }
    }

    reportChunk (state, chunk.getSize());
}
} // namespace

BENCHMARK (stateChunkThroughVst2Entry)->ArgName ("load")->Arg (save)->Arg (load)->Unit (benchmark::kMillisecond);
BENCHMARK (stateChunkOnMessageThread)->ArgName ("load")->Arg (save)->Arg (load)->Unit (benchmark::kMillisecond);
