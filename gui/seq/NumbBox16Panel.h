#pragma once

#include "gui/kit/KwModulatableNumbBox.h"

// Sixteen per-step number boxes (octave, velocity, gate), each with one modulation slot.
class NumbBox16Panel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = 16;

    NumbBox16Panel (const juce::String& name, const juce::String& tooltip);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // Box i to stem + (i + 1) and its slot to that ID's first companions.
    void attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& stem, double defaultValue);
    // Moves value and slots of every box one step, with wrap-around.
    void shiftSteps (bool towardsHigher);

    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> stepRects;
    const juce::String rowName;
    double stepDefault = 0.0;
    juce::OwnedArray<KwModulatableNumbBox> boxes;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NumbBox16Panel)
};
