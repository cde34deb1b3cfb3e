#pragma once

#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwKnobPathSet.h"

// Faces of a modulation slot's depth slider. The slot puts its source's short label into
// the slider's text-value suffix (empty without a source); the depth shows as a bipolar
// arc from 12 o'clock. Each face is one shared instance per process.
class KwCLAF_ModSlotFace : public KwCLAF_Base
{
public:
    explicit KwCLAF_ModSlotFace (float innerProportion) : slotInnerProportion (innerProportion) {}

    float slotInnerProportion;
    KwKnobPathSet knobPaths;

    // The slot's square inside the slider, its centre and line thickness.
    struct SlotSquare
    {
        juce::Rectangle<float> square;
        juce::Point<float> centre;
        float thickness = 1;
    };

    static SlotSquare slotSquare (const juce::Slider&, int x, int y, int width, int height);
    // The depth arc as a pie segment of the given radius; empty at depth proportion 0.5.
    juce::Path depthPie (juce::Point<float> centre, float radius, float proportion, float start, float end) const;
};

// The slot of a modulatable control: an add icon while empty, else the depth arc and the
// source label on the label field.
class KwCLAF_ModKnob3 : public KwCLAF_ModSlotFace
{
public:
    KwCLAF_ModKnob3() : KwCLAF_ModSlotFace (0.78f) {}

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    // A disc with a plus-shaped hole, in a 1200-unit box.
    static juce::Path addIcon();
};

// The plain slot face: a filled disc with the depth arc and the label, no add icon.
class KwCLAF_ModKnob2 : public KwCLAF_ModSlotFace
{
public:
    KwCLAF_ModKnob2() : KwCLAF_ModSlotFace (0.72f) {}

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;
};

// A rotary slider shown as two lines of text: "Smooth :" and the value as "050 %".
class KwCLAF_SmthSlider : public KwCLAF_Base
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    // |floor(v x 100)| with at least three digits, then " %".
    static juce::String percentText (double value);
};
