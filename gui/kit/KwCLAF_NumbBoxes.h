#pragma once

#include "gui/kit/KwCLAF_Base.h"

// Declares a number-box look-and-feel: a rotary slider drawn as a box from the slider's
// size, value, name, enablement and hover state (the dial angles are not used).
#define KW_DECLARE_NUMBBOX_LAF(ClassName)                                                          \
    class ClassName : public KwCLAF_Base                                                          \
    {                                                                                             \
    public:                                                                                       \
        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,              \
                               float sliderPos, float startAngle, float endAngle, juce::Slider&) override; \
    };

// Value box whose text format follows the slider's name.
KW_DECLARE_NUMBBOX_LAF (KwCLAF_NumbBoxSliderNoLabel)
// Rounded box with the slider's own value text.
KW_DECLARE_NUMBBOX_LAF (KwCLAF_MinMaxNumbBoxSlider)
// Bare value text that fades when disabled.
KW_DECLARE_NUMBBOX_LAF (KwCLAF_NoteEchoNumbBox)
// Probability bar without text.
KW_DECLARE_NUMBBOX_LAF (KwCLAF_ProbSlider)

// The snapshot chainer's step tag: a tag pointing right with the step number.
class KwCLAF_ChainerStepNumbBoxSliderl : public KwCLAF_Base
{
public:
    KwCLAF_ChainerStepNumbBoxSliderl();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float startAngle, float endAngle, juce::Slider&) override;

    // Rescaled in place to the slider being drawn.
    juce::Path tagShape;
};

namespace KwNumbBoxText
{
    struct BoxText
    {
        float fontFactor;
        juce::String text;
    };

    // The text and font factor of a KwCLAF_NumbBoxSliderNoLabel box by its slider's name.
    BoxText forSlider (juce::Slider&);
    BoxText forName (const juce::String& name, float value, const juce::String& ownValueText);

    // The chainer tag's step number: the value truncated, plus 1.
    juce::String chainerStep (float value);
}
