#pragma once

#include "gui/mod/ModPolledDisplay.h"
#include "gui/mod/ModRunningTrace.h"

// The probability-LFO page's output display: a running trace of the unit's published
// output, one point per 40 ms tick, 1/64 of the plot width apart; after 66 points it
// starts again at the left edge. It polls only while the user can see it, and draws its
// trace directly on the message thread.
class KwProbLFO_WaveDispPanel : public ModPolledDisplay
{
public:
    // outputValue: the unit's published probability-LFO output.
    explicit KwProbLFO_WaveDispPanel (const juce::Value& outputValue);
    ~KwProbLFO_WaveDispPanel() override;

    // Adds the value as the trace's next point and repaints.
    void renderTrace (float value);
    void paint (juce::Graphics&) override;
    void resized() override;

    const ModRunningTrace& getTrace() const noexcept { return trace; }
    juce::Rectangle<float> getPlotArea() const noexcept { return plotArea; }
    float getLineThickness() const noexcept { return lineThickness; }

    juce::Colour backgroundColour { 0xffffffff };

private:
    void poll() override;

    juce::Rectangle<float> plotArea;
    float lineThickness = 1.0f;
    ModRunningTrace trace { 64, 65 };
    juce::Value outputValue;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwProbLFO_WaveDispPanel)
};
