#pragma once

#include "gui/kit/KwModulatableKnob.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/seq/DarkSeq_StepButton.h"
#include "gui/seq/StepLed.h"

// One step of the Dark pattern: its lamp, its number, its pitch knob with two modulation
// slots and the note it names, its Lock toggle, and its trigger and flow choices.
class DarkSeq_StepUnit : public KwVarnolt2_GuiBase
{
public:
    DarkSeq_StepUnit();
    ~DarkSeq_StepUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // The knob to "darkseq_pitch" + (stepIndex + 1) with its slots, the choices to their
    // parameters. The Lock toggle names no parameter: it keeps its state itself.
    void attachParameters (juce::AudioProcessorValueTreeState& state, int stepIndex);
    // The note the pitch knob names over the knob range of the Dark panel around the unit.
    void updateNoteLabel();
    void layoutUnit();

    // The pitch 0..60 that a knob value 0..1 names when the knobs span knobRange + 1 octaves.
    static int pitchForKnob (double knobValue, int knobRange);

    juce::SharedResourcePointer<KwCLAF_NoLabelKnob> knobFace;
    juce::SharedResourcePointer<KwCLAF_StepLabel> labelFace;
    juce::SharedResourcePointer<KwCLAF_LockButton2> lockFace;
    int stepIndex = 0;
    StepLed led;
    KwModulatableKnob pitchKnob;
    juce::Label noteLabel, numberLabel;
    DarkSeq_StepButton stepButtons;
    juce::TextButton lockButton;

    juce::Rectangle<int> ledArea, knobArea, noteArea, numberArea, lockArea, buttonArea;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DarkSeq_StepUnit)
};
