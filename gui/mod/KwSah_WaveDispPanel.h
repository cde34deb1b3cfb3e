#pragma once

#include "gui/mod/ModPolledDisplay.h"
#include "gui/mod/ModRunningTrace.h"
#include "engine/mod/ModSahData.h"

// The sample-and-hold page's output display: the two output samples the unit's engine
// publishes per block, polled every 40 ms while the user can see the display, are added
// to a trace written from left to right (128 steps across, 130 points a pass). Drawn
// directly on the message thread.
class KwSah_WaveDispPanel : public ModPolledDisplay
{
public:
    explicit KwSah_WaveDispPanel (ModSahData& sahData);
    ~KwSah_WaveDispPanel() override;

    // Adds the samples to the trace, in order, and repaints.
    void renderTrace (std::initializer_list<float> samples);
    void paint (juce::Graphics&) override;
    void resized() override;

    const ModRunningTrace& getTrace() const noexcept { return trace; }
    juce::Rectangle<float> getTraceArea() const noexcept { return traceArea; }
    const juce::PathStrokeType& getStroke() const noexcept { return stroke; }

private:
    void poll() override;

    juce::Rectangle<float> traceArea;
    juce::Rectangle<int> repaintArea;
    juce::PathStrokeType stroke { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
    ModRunningTrace trace { 128, 129 };
    ModSahData& sahData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwSah_WaveDispPanel)
};
