#pragma once

#include "gui/seq/StepPitchRowBase.h"

// The M5816 pitch row: sixteen pitch knobs with two modulation slots each, and under
// each the note its value names after the editor's scale.
class M5816Seq_Pitchx16Panel : public StepPitchRowBase
{
public:
    M5816Seq_Pitchx16Panel();
    ~M5816Seq_Pitchx16Panel() override;

    void resized() override;
    void updateColourMode() override;

    // Knob n to "m5816_pitch" n and its modulation companions.
    void attachParameters (juce::AudioProcessorValueTreeState& state);
    void shiftSteps (bool towardsHigher);
    void layoutSteps();

    juce::SharedResourcePointer<KwCLAF_NoLabelKnob> knobFace;
    juce::Array<juce::Rectangle<int>> knobCells;
    juce::Array<juce::Rectangle<int>> labelCells;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (M5816Seq_Pitchx16Panel)
};
