// The editor's drawing work on the message thread: opening it (construction to the first
// full paint) and one full repaint at one and two times scale, drawn into an image as the
// window's software renderer does.
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/main/KwEditorSizeRules.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// A processor whose settings and presets live in a folder of its own.
struct EditorBench
{
    EditorBench() : paths (home) {}
    ~EditorBench() { home.deleteRecursively(); }

    juce::ScopedJuceInitialiser_GUI juce;
    juce::File home { juce::File::createTempFile ("editor-benchmark") };
    PlatformPaths::ScopedOverride paths;
    Kwvarnolt2_freeAudioProcessor processor { juce::PluginHostType::UnknownHost };
};

void paintInto (juce::Image& image, juce::Component& editor)
{
    juce::Graphics g (image);
    editor.paintEntireComponent (g, true);
}

void openEditor (benchmark::State& state)
{
    EditorBench bench;

    for (auto _ : state)
    {
        auto editor = std::make_unique<Kwvarnolt2_freeAudioProcessorEditor> (bench.processor);
        juce::Image image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        paintInto (image, *editor);
        benchmark::DoNotOptimize (image.getPixelData());

        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}

// range(0): the scale in percent.
void repaintEditor (benchmark::State& state)
{
    EditorBench bench;
    Kwvarnolt2_freeAudioProcessorEditor editor (bench.processor);
    const auto size = KwEditorSizeRules::sizeForScale ((float) state.range (0) / 100.0f);
    editor.setSize (size.x, size.y);
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    for (auto _ : state)
    {
        paintInto (image, editor);
        benchmark::DoNotOptimize (image.getPixelData());
    }
}
} // namespace

BENCHMARK (openEditor)->Unit (benchmark::kMillisecond);
BENCHMARK (repaintEditor)->ArgName ("scale%")->Arg (100)->Arg (200)->Unit (benchmark::kMillisecond);
