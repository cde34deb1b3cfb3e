#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/OneShotDelay.h"

// Sixteen per-step trigger probability bars, lined up under the owner's step columns.
class StepProb16Panel : public KwVarnolt2_GuiBase,
                        public juce::SettableTooltipClient
{
public:
    static constexpr int numSteps = 16;

    StepProb16Panel();
    ~StepProb16Panel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // Slider i to stem + (i + 1), with the probability text; the value pop-ups follow
    // 1.8 s later, once the row sits in an editor.
    void attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& stem, double defaultValue);
    // Called by the owner when it is shown or hidden: the pop-ups also appear on hovering.
    void enablePopupDisplay();
    void shiftSteps (bool towardsHigher);
    bool popupsShowOnHover() const noexcept { return popupsOnHover; }

    // "Prob 50%" for 0.5: the floored percentage.
    static juce::String probabilityText (double value);
    static void setupStepSlider (StepProb16Panel& row, juce::Slider& slider, const juce::String& name);

    juce::SharedResourcePointer<KwCLAF_ProbSlider> probSliderFace;
    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> stepRects;
    int knobInset = 1;
    double stepDefault = 0.0;
    juce::Slider sliders[numSteps];
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> attachments;

private:
    // Both ways of switching the pop-ups on end here, so the result does not depend on
    // which of them runs last: on dragging always, on hovering once the owner asked.
    void applyPopupDisplay();
    bool popupsOnHover = false;
    OneShotDelay popupDelay;

    JUCE_DECLARE_WEAK_REFERENCEABLE (StepProb16Panel)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepProb16Panel)
};
