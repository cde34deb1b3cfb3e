#pragma once

#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwWaveShapePaths.h"

// Look-and-feel of the step LFO's wave sliders: the slider's text-value suffix ("0" to
// "12") names the level shape that the slider's value fills up to. Shared per process.
class KwMod2_CLAF_WaveSlider : public KwCLAF_Base
{
public:
    KwMod2_CLAF_WaveSlider() = default;

    static std::shared_ptr<KwMod2_CLAF_WaveSlider> acquireShared();

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    // The shape fills the whole slider; no track is drawn behind it.
    void drawLinearSliderBackground (juce::Graphics&, int, int, int, int, float, float, float,
                                     juce::Slider::SliderStyle, juce::Slider&) override {}

    juce::SharedResourcePointer<KwWaveShapePaths> wavePaths;
    const juce::StringArray shapeNames { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" };
};
