#pragma once

#include "gui/seq/Step16Seq_StepActUnit.h"

// The Step16 step action row: one action block per step column. Step actions belong to
// their step numbers, so the pattern shift leaves them in place.
class Step16Seq_StepAct16Panel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = 16;

    Step16Seq_StepAct16Panel();

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // Unit n to "step16_stepact" n and "step16_stepactdivmul" n.
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> unitCells;
    Step16Seq_StepActUnit units[numSteps];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Step16Seq_StepAct16Panel)
};
