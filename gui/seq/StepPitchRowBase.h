#pragma once

#include "gui/kit/KwModulatableKnob.h"
#include "gui/kit/KwCLAF_Labels.h"

// Sixteen per-step pitch knobs with two modulation slots each and a note-name label
// under each knob: the part that the Step16 and Acid pitch rows share.
class StepPitchRowBase : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = 16;

    StepPitchRowBase();
    ~StepPitchRowBase() override;

    void paint (juce::Graphics&) override;

    // Knob i to stem + (i + 1) with its slots; its label follows its value.
    void attachPitchKnobs (juce::AudioProcessorValueTreeState& state, const juce::String& stem);
    // Moves every knob's value and slot assignments one step, with wrap-around.
    void shiftPitchKnobs (bool towardsHigher);
    // Re-reads knob i's value into its label.
    void showPitchName (int stepIndex);

    juce::SharedResourcePointer<KwCLAF_SeqPitchLabel> labelFace;
    juce::Array<juce::Rectangle<int>> columnRects;
    KwModulatableKnob pitchKnobs[numSteps];
    juce::Label pitchLabels[numSteps];

protected:
    // Knob i as a compact step knob drawn by the face, and its label.
    void setupStep (int stepIndex, juce::LookAndFeel& knobFace);
    // The colours both rows give knobs and labels; the thumb colour is the row's own.
    void colourKnobsAndLabels (juce::Colour thumbColour);
    // Label i inside its cell, one pixel in from each side.
    void placeLabel (int stepIndex, juce::Rectangle<int> cell);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepPitchRowBase)
};
