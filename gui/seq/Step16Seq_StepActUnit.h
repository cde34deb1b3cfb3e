#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_StepButtons.h"
#include "gui/kit/KwCLAF_TextButtons.h"

// The step action block of one Step16 step: eight radio buttons over a hidden slider
// that carries the action 0..7 (normal, divide or repeat by 2..4, mute, skip, reverse,
// reset), and the toggle that switches 1..3 between dividing and repeating.
class Step16Seq_StepActUnit : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numActions = 8;

    Step16Seq_StepActUnit();
    ~Step16Seq_StepActUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // The action slider to actionId, the toggle to divMulId.
    void attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& actionId, const juce::String& divMulId);
    // "x2".."x4" while the toggle is on, "/2".."/4" while it is off.
    void updateDivMulTexts();
    void layoutButtons();
    // Lights the button of the slider's action, the integer part clamped to 0..7.
    void showAction();

    juce::SharedResourcePointer<KwCLAF_Step16StepActButton> actionButtonFace;
    juce::SharedResourcePointer<KwCLAF_MulDivButton> divMulFace;
    juce::Slider actionSlider;
    juce::TextButton actionButtons[numActions];
    juce::TextButton divMulButton;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> actionAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> divMulAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Step16Seq_StepActUnit)
};
