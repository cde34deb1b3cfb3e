#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"

// The transparent layer over the LFO wave display that marks the LFO's current phase
// with a vertical line.
class LfoWavePhasePosOverlay : public KwVarnolt2_GuiBase
{
public:
    explicit LfoWavePhasePosOverlay (juce::Colour lineColour);

    // A phase 0..1, from the left edge to the right edge.
    void setPhase (float phase);
    float getPhase() const noexcept { return phase; }
    const juce::Path& getLinePath() const noexcept { return linePath; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

private:
    void renderPhaseLine();

    float phase = 0.0f;
    juce::Path linePath;
    juce::Colour lineColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWavePhasePosOverlay)
};
