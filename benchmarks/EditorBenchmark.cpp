// The editor's work, for every page that EditorPage::all() names:
//   openEditor: construction to the first full paint at 1x, in a process that has opened
//     editors before;
//   openFirstEditor: the same as the first editor of a fresh process, where the typefaces
//     are read and the framework sets up its font list (wall time; the CPU in cpu_ms);
//   repaintEditor/<page>/scale%:100|200: one full repaint of the page, drawn into an image
//     as the window's software renderer draws (the main panel copied from its image);
//   redrawEditor/<page>/scale%:100|200: the same with the main panel drawn anew as a whole,
//     as after a resize, a state load or a change of sequencer mode;
//   editorWhilePlaying/<page>: the editor on a desktop (a private X server with a window
//     manager, where Xvfb is installed) while an
//     audio thread plays 512-sample blocks at 44.1 kHz in real time for two seconds; each
//     thread's CPU time per wall second in % of one core: msg_cpu_% for the message thread
//     (timers, LEDs, displays and painting), audio_cpu_% for the audio thread, process_cpu_%
//     for the whole process. editorWhilePlaying/closed plays with no editor.
//   kw_benchmarks --benchmark_filter=Editor --benchmark_repetitions=5
#include "EditorBenchmark.h"
#include "EditorPages.h"
#include "MessageLoop.h"
#include "RunningPlayHead.h"
#include "gui/main/KwEditorSizeRules.h"
#include "plugin/PlatformPaths.h"

#include <benchmark/benchmark.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>

namespace
{
using Processor = EditorPage::Processor;
using Editor = EditorPage::Editor;
using Clock = std::chrono::steady_clock;

// A processor whose settings and presets live in a folder of its own.
struct EditorBench
{
    EditorBench() : paths (home) {}
    ~EditorBench() { home.deleteRecursively(); }

    juce::ScopedJuceInitialiser_GUI juce;
    juce::File home { juce::File::createTempFile ("editor-benchmark") };
    PlatformPaths::ScopedOverride paths;
    Processor processor { juce::PluginHostType::UnknownHost };
};

double secondsOf (clockid_t clock)
{
    timespec time {};
    clock_gettime (clock, &time);
    return (double) time.tv_sec + 1.0e-9 * (double) time.tv_nsec;
}

// The CPU time a thread has used so far.
double cpuSecondsOf (pthread_t thread)
{
    clockid_t clock;
    return pthread_getcpuclockid (thread, &clock) == 0 ? secondsOf (clock) : 0.0;
}

double millisecondsSince (Clock::time_point start)
{
    return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
}

juce::Image paintInto (juce::Image image, juce::Component& editor)
{
    juce::Graphics g (image);
    editor.paintEntireComponent (g, true);
    return image;
}

juce::Image paintEditor (Editor& editor)
{
    return paintInto (juce::Image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true), editor);
}

void openEditor (benchmark::State& state)
{
    EditorBench bench;

    for (auto _ : state)
    {
        auto editor = std::make_unique<Editor> (bench.processor);
        benchmark::DoNotOptimize (paintEditor (*editor).getPixelData());

        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}

void openFirstEditor (benchmark::State& state)
{
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    double cpuMilliseconds = 0.0;

    for (auto _ : state)
    {
        juce::ChildProcess child;
        juce::StringArray times;

        if (child.start (juce::StringArray { self, EditorBenchmark::firstOpenArgument }, juce::ChildProcess::wantStdOut))
            times.addTokens (child.readAllProcessOutput().trim().fromLastOccurrenceOf ("\n", false, false), " ", "");

        if (times.size() != 2 || child.getExitCode() != 0)
        {
            state.SkipWithError ("the child process timed no editor");
            return;
        }

        state.SetIterationTime (times[0].getDoubleValue() / 1000.0);
        cpuMilliseconds += times[1].getDoubleValue();
    }

    state.counters["cpu_ms"] = benchmark::Counter (cpuMilliseconds, benchmark::Counter::kAvgIterations);
}

// anew: the main panel draws everything again instead of copying its image.
void repaintEditor (benchmark::State& state, const EditorPage& page, bool anew)
{
    EditorBench bench;
    const auto editor = page.open (bench.processor, (float) state.range (0) / 100.0f);
    juce::Image image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);

    for (auto _ : state)
    {
        if (anew)
            editor->getMainPanel()->repaint();

        benchmark::DoNotOptimize (paintInto (image, *editor).getPixelData());
    }
}

// Plays 512-sample blocks at 44.1 kHz on a thread of its own, each block when its time
// comes, as a host's audio thread does.
class RealTimePlayer
{
public:
    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 512;

    explicit RealTimePlayer (Processor& p) : processor (p)
    {
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this] { play(); });
    }

    ~RealTimePlayer()
    {
        playing = false;
        thread.join();
        processor.releaseResources();
    }

    double cpuSeconds() { return cpuSecondsOf (thread.native_handle()); }

private:
    void play()
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        juce::MidiBuffer midi;
        midi.ensureSize (8192);
        const auto blockLength = std::chrono::duration_cast<Clock::duration> (std::chrono::duration<double> (blockSize / sampleRate));
        auto due = Clock::now();

        for (long long position = 0; playing; position += blockSize)
        {
            playHead.ppq = (double) position / (sampleRate * 0.5);
            midi.clear();
            processor.processBlock (audio, midi);
            due += blockLength;
            std::this_thread::sleep_until (due);
        }
    }

    Processor& processor;
    RunningPlayHead playHead;
    std::atomic<bool> playing { true };
    std::thread thread;
};

// The message thread waits for and delivers what arrives, as a host's event loop does.
void runMessageThreadFor (double milliseconds)
{
    const auto start = Clock::now();
    while (millisecondsSince (start) < milliseconds)
        juce::dispatchNextMessageOnSystemQueue (false);
}

bool hasDisplay()
{
    return std::getenv ("DISPLAY") != nullptr && juce::Desktop::getInstance().getDisplays().displays.size() > 0;
}

// page: nullptr for a closed editor.
void editorWhilePlaying (benchmark::State& state, const EditorPage* page)
{
    EditorBench bench;

    if (page != nullptr && ! hasDisplay())
    {
        state.SkipWithError ("no X server to show the editor on (Xvfb)");
        return;
    }

    RealTimePlayer player (bench.processor);
    std::unique_ptr<Editor> editor;

    if (page != nullptr)
    {
        editor = page->open (bench.processor, 1.0f);
        editor->setVisible (true);
        editor->addToDesktop (0);
    }

    // The window appears and its first paints and the timers' first rounds pass.
    runMessageThreadFor (500.0);

    constexpr double playingMilliseconds = 2000.0;
    double messageThread = 0.0, audioThread = 0.0, process = 0.0;

    for (auto _ : state)
    {
        const auto start = Clock::now();
        const auto messageStart = cpuSecondsOf (pthread_self()), audioStart = player.cpuSeconds(),
                   processStart = secondsOf (CLOCK_PROCESS_CPUTIME_ID);

        runMessageThreadFor (playingMilliseconds);

        const auto wallSeconds = millisecondsSince (start) / 1000.0;
        messageThread += 100.0 * (cpuSecondsOf (pthread_self()) - messageStart) / wallSeconds;
        audioThread += 100.0 * (player.cpuSeconds() - audioStart) / wallSeconds;
        process += 100.0 * (secondsOf (CLOCK_PROCESS_CPUTIME_ID) - processStart) / wallSeconds;
        state.SetIterationTime (wallSeconds);
    }

    state.counters["msg_cpu_%"] = benchmark::Counter (messageThread, benchmark::Counter::kAvgIterations);
    state.counters["audio_cpu_%"] = benchmark::Counter (audioThread, benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_%"] = benchmark::Counter (process, benchmark::Counter::kAvgIterations);
}

bool registerPageBenchmarks()
{
    for (const bool anew : { false, true })
        for (const auto& page : EditorPage::all())
            benchmark::RegisterBenchmark ((std::string (anew ? "redrawEditor/" : "repaintEditor/") + page.name).c_str(),
                                          repaintEditor, page, anew)
                ->ArgName ("scale%")
                ->Arg (100)
                ->Arg (200)
                ->Unit (benchmark::kMillisecond);

    benchmark::RegisterBenchmark ("editorWhilePlaying/closed", editorWhilePlaying, nullptr)
        ->UseManualTime()
        ->Iterations (1)
        ->Unit (benchmark::kMillisecond);

    for (const auto& page : EditorPage::all())
        benchmark::RegisterBenchmark (("editorWhilePlaying/" + std::string (page.name)).c_str(), editorWhilePlaying, &page)
            ->UseManualTime()
            ->Iterations (1)
            ->Unit (benchmark::kMillisecond);

    return true;
}

const bool pagesRegistered = registerPageBenchmarks();
} // namespace

int EditorBenchmark::timeFirstEditorOfProcess()
{
    EditorBench bench;
    const auto start = Clock::now();
    const auto cpuStart = secondsOf (CLOCK_THREAD_CPUTIME_ID);

    {
        Editor editor (bench.processor);
        benchmark::DoNotOptimize (paintEditor (editor).getPixelData());
    }

    const auto cpu = 1000.0 * (secondsOf (CLOCK_THREAD_CPUTIME_ID) - cpuStart);
    std::printf ("\n%.3f %.3f\n", millisecondsSince (start), cpu);
    return 0;
}

BENCHMARK (openEditor)->Unit (benchmark::kMillisecond);
BENCHMARK (openFirstEditor)->UseManualTime()->Iterations (3)->Unit (benchmark::kMillisecond);
