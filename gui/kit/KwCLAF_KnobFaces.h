#pragma once

#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwCentreDetentNames.h"
#include "gui/kit/KwKnobPathSet.h"

// The ring knob faces: a track ring, the two modulation arcs read from the knob's "Mod1"
// and "Mod2" properties, a pointer, the name under the ring and, on centre-detent knobs,
// a marker at 12 o'clock and "-" / "+" end labels. The four faces differ only in the
// options below; each is shared by every knob that uses it, so it keeps no per-knob state.
class KwCLAF_RingKnobFace : public KwCLAF_Base
{
public:
    struct Options
    {
        float labelBandFactor = 0.8f;    // 0: no label band
        bool fullDiameter = false;       // the ring uses all of the square
        bool dimTrackWhenInactive = false;
        bool valueText = false;
        bool cap = false;                // the effect faces' dark disc with a lit button
        float labelHeightFactor = 0.99f;
        float inactiveLabelAlpha = 0.35f;
        bool keepFrameProportions = true;
        float endLabelInset = 0.05f;
        bool effectEndLabels = true;     // band at 0.73 H..0.9 H rather than under the ring
        bool endLabelsNeedActive = false;
    };

    explicit KwCLAF_RingKnobFace (Options);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    juce::SharedResourcePointer<KwCentreDetentNames> centreDetentNames;
    const juce::Range<double> rotaryRangePi { 1.2, 2.8 };
    KwKnobPathSet knobPaths;

private:
    const Options options;
};

// The control-strip knobs of the sequencer engines: value text inside the ring.
class KwCLAF_SeqCtrlKnob : public KwCLAF_RingKnobFace { public: KwCLAF_SeqCtrlKnob(); };
// The modulatable knob's default face.
class KwCLAF_FxKnobFlat : public KwCLAF_RingKnobFace { public: KwCLAF_FxKnobFlat(); };
// The modulatable knob's alternative face.
class KwCLAF_FxKnob4 : public KwCLAF_RingKnobFace { public: KwCLAF_FxKnob4(); };
// The step rows' pitch and octave knobs: the ring only, no label.
class KwCLAF_NoLabelKnob : public KwCLAF_RingKnobFace { public: KwCLAF_NoLabelKnob(); };

// The macro knobs: a translucent track with a value arc and the name below.
class KwCLAF_MacroKnob : public KwCLAF_Base
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;
    int getSliderPopupPlacement (juce::Slider&) override { return juce::BubbleComponent::above; }

    juce::SharedResourcePointer<KwCentreDetentNames> centreDetentNames;
    KwKnobPathSet knobPaths;
};

// The Hexa knobs: a thirteen-mark scale, the modulation arcs and the "Pitch" property as text.
class KwCLAF_HexaKnob : public KwCLAF_Base
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    juce::SharedResourcePointer<KwCentreDetentNames> centreDetentNames;
    const juce::Range<double> rotaryRangePi { 1.45, 2.55 };
    KwKnobPathSet knobPaths;
};
