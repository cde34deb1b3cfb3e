#pragma once

#include "gui/seq/AcidSeq_ButtonModUnit.h"

// The Acid modulation row: one block of modulation slots per step column. The slots
// belong to their step numbers, so the pattern shift leaves them in place.
class AcidSeq_ButtonModx16Panel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = 16;

    AcidSeq_ButtonModx16Panel();

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> unitCells;
    AcidSeq_ButtonModUnit units[numSteps];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AcidSeq_ButtonModx16Panel)
};
