#pragma once

#include "gui/seq/DarkSeq_StepUnit.h"
#include "gui/seq/DarkSeq_RndPanel.h"

// One row of the Dark panel: eight step units (steps 1..8 on the upper row, 9..16 on
// the lower one) beside the row's tool column.
class DarkSeq_UpperBottomPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numUnits = 8;

    explicit DarkSeq_UpperBottomPanel (bool isUpperRow);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // Gives the units their step indices and their numbers "1".."8" or "9".."16".
    void numberSteps (bool isUpperRow);
    void attachParameters (juce::AudioProcessorValueTreeState& state, bool isUpperRow);
    // Lamp index 0..7 on or off; a negative index switches every lamp of the row off.
    void setStepLed (int index, bool on);
    void layoutRow();

    const bool isUpperRow;
    DarkSeq_StepUnit units[numUnits];
    DarkSeq_RndPanel tools;

    juce::Rectangle<int> toolArea;
    juce::Rectangle<int> unitAreas[numUnits];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DarkSeq_UpperBottomPanel)
};
