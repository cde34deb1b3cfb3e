#pragma once

#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwCentreDetentNames.h"
#include "gui/kit/KwKnobPathSet.h"

// The modulator panels' flat knob: a translucent track, a value arc (from the middle on
// centre-detent knobs, none on "Type"), a pointer and the name below.
class KwCLAF_FlatKnob : public KwCLAF_Base
{
public:
    KwCLAF_FlatKnob();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    juce::SharedResourcePointer<KwCentreDetentNames> centreDetentNames;
    // Stroked around the knob while the mouse is over it.
    juce::Path ringOutline;
    KwKnobPathSet knobPaths;
};

// Value box of the modulator panels whose text follows the slider's name: free or synced
// rates ("nosync" suffix for free ones), smoothing, percentages and offsets.
class KwMod2_CLAF_NumbBoxSlider : public KwCLAF_Base
{
public:
    KwMod2_CLAF_NumbBoxSlider();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    // The box text for a slider name, value and text-value suffix (empty for other names).
    juce::String textFor (const juce::String& name, double value, const juce::String& suffix) const;

    juce::StringArray rateNames;
};

// Value box of the step-LFO and envelope panels, framed by four corner brackets.
class KwMod2_CLAF_NumbBoxSlider2 : public KwCLAF_Base
{
public:
    KwMod2_CLAF_NumbBoxSlider2();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    struct BoxText
    {
        float fontFactor;
        juce::String text;
    };

    static BoxText textFor (const juce::String& name, double value);

    juce::Path cornerBrackets;
    float strokeWidth = 1.0f;
};

// The probability-LFO panel's vertical bars.
class KwMod2_CLAF_ProbLFO_ProbSlider : public KwCLAF_Base
{
public:
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
};

namespace KwNumberText
{
    // A number as the framework writes it by default: up to six significant digits, no
    // trailing zeros, no decimal point for whole numbers.
    juce::String compact (double value);
    // The value cut (towards zero) to the given number of decimals.
    double truncatedTo (double value, int decimals);
}
