#pragma once

#include "gui/seq/StepPitchRowBase.h"
#include "gui/seq/OctSlider.h"
#include "gui/kit/KwCLAF_LinearSliders.h"

// The Acid pitch and octave row: per step a pitch knob with two modulation slots, the
// step's note name and an octave selector for -2..+2 octaves.
class AcidSeq_PitchOctx16Panel : public StepPitchRowBase
{
public:
    AcidSeq_PitchOctx16Panel();
    ~AcidSeq_PitchOctx16Panel() override;

    void resized() override;
    void updateColourMode() override;

    // Knob n to "seq_pitch" n, octave selector n to "seq_oct" n.
    void attachParameters (juce::AudioProcessorValueTreeState& state);
    // Pitch with its slots and octave move together.
    void shiftSteps (bool towardsHigher);
    void layoutSteps();

    juce::SharedResourcePointer<KwCLAF_NoLabelKnob> knobFace;
    juce::SharedResourcePointer<KwCLAF_OctSlider> octaveFace;
    juce::Array<juce::Rectangle<int>> knobCells, labelCells, octaveCells;
    OctSlider octaveSliders[numSteps];
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> octaveAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AcidSeq_PitchOctx16Panel)
};
