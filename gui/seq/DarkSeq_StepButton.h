#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_StepButtons.h"

// The two choices of one Dark step as a block of six buttons: the trigger choice (On,
// Off, Skip) in the left column, the flow choice (Cont, Jump, Stop) in the right. Each
// choice lives in a slider that is never shown and is bound to the step's parameter.
class DarkSeq_StepButton : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numChoices = 3;

    DarkSeq_StepButton();
    ~DarkSeq_StepButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // The sliders to "darkseq_buttona" / "darkseq_buttonb" + (step index + 1).
    void attachParameters (juce::AudioProcessorValueTreeState& state, int stepIndex);

    juce::SharedResourcePointer<KwCLAF_StepButton2> buttonFace;
    juce::TextButton buttons[2 * numChoices];
    juce::Slider triggerChoice, flowChoice;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> attachments;

private:
    // Lights the button of the slider's value in its column; a value outside the choices
    // lights none.
    void showChoice (const juce::Slider& choice, int firstButton);
    void choose (juce::Slider& choice, int index);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DarkSeq_StepButton)
};
