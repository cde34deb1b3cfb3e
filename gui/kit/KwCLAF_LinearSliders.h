#pragma once

#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwKnobPathSet.h"

// Declares a linear-slider look-and-feel of the kit: it draws the whole slider from its
// colour ids, ignoring the framework's text box and style flags unless it says otherwise.
#define KW_DECLARE_LINEAR_SLIDER_LAF(ClassName)                                                        \
    class ClassName : public KwCLAF_Base                                                              \
    {                                                                                                 \
    public:                                                                                           \
        void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,  \
                               float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,     \
                               juce::Slider&) override;                                               \
    };

// Vertical level bar of the multi-slider rows: a gradient bar under a level line.
KW_DECLARE_LINEAR_SLIDER_LAF (KwCLAF_MSlider)
// Hexa multi-slider bar with rounded top corners.
KW_DECLARE_LINEAR_SLIDER_LAF (KwCLAF_ProbLFO_ProbSlider)
// Step16 pitch slot: a framed slot with a knob bar and the two modulation lines.
KW_DECLARE_LINEAR_SLIDER_LAF (KwCLAF_Step16StepSlider)
// Acid octave choice: five segments, value -2..+2 lights one.
KW_DECLARE_LINEAR_SLIDER_LAF (KwCLAF_OctSlider)

// LFO panel's horizontal slider: track, value line and a round thumb.
class KwCLAF_HoriSlider : public KwCLAF_Base
{
public:
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    // Scratch values of the last drawing.
    float trackThickness = 0;
    juce::Rectangle<int> sliderArea;
    juce::Line<float> trackLine;
};

// LFO panel's vertical slider with a thumb bar.
class KwCLAF_MixLevSlider : public KwCLAF_Base
{
public:
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    KwKnobPathSet knobPaths;
};
