#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/ModRunningTrace.h"
#include "engine/mod/ModSahData.h"

// The sample-and-hold page's output display: the two output samples the unit's engine
// publishes per block, taken every 40 ms, are added to a trace written from left to right
// (128 steps across, 130 points a pass). It takes them from construction to destruction,
// also while its page is hidden, so the trace it shows on coming back is the one it would
// have shown had it stayed in view; it repaints only while the user can see it. Drawn
// directly on the message thread.
class KwSah_WaveDispPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int pollTimer = 0;
    static constexpr int pollIntervalMs = 40;

    explicit KwSah_WaveDispPanel (ModSahData& sahData);
    ~KwSah_WaveDispPanel() override;

    // Adds the samples to the trace, in order, and repaints while on screen.
    void renderTrace (std::initializer_list<float> samples);
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerId) override;

    const ModRunningTrace& getTrace() const noexcept { return trace; }
    juce::Rectangle<float> getTraceArea() const noexcept { return traceArea; }
    const juce::PathStrokeType& getStroke() const noexcept { return stroke; }

private:
    juce::Rectangle<float> traceArea;
    juce::Rectangle<int> repaintArea;
    juce::PathStrokeType stroke { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
    ModRunningTrace trace { 128, 129 };
    ModSahData& sahData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwSah_WaveDispPanel)
};
