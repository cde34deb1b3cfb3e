/*
 * Provides one shared wave-slider look and draws each wave slider as a filled level shape.
 * acquireShared gives every caller the same instance while any of them still holds it.
 * drawLinearSlider looks up the shape named by the slider's text-value suffix and has
 * KwWaveShapePaths build it up to the slider's value, then fills it with a vertical gradient and
 * outlines it.
 */
#include "gui/kit/KwMod2_CLAF_WaveSlider.h"

std::shared_ptr<KwMod2_CLAF_WaveSlider> KwMod2_CLAF_WaveSlider::acquireShared()
{
    // Alive while anyone holds it; rebuilt by the next holder after the last one let go.
    static std::mutex lock;
    static std::weak_ptr<KwMod2_CLAF_WaveSlider> shared;

    // Holding the lock across the check and the creation means callers arriving together while no
    // instance exists get one instance.
    const std::lock_guard<std::mutex> guard (lock);
    auto instance = shared.lock();

    if (instance == nullptr)
    {
        instance = std::make_shared<KwMod2_CLAF_WaveSlider>();
        shared = instance;
    }

    return instance;
}

void KwMod2_CLAF_WaveSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                               juce::Slider::SliderStyle, juce::Slider& s)
{
    const float w = (float) s.getWidth(), h = (float) s.getHeight();
    const auto base = s.findColour (juce::Slider::thumbColourId);
    g.fillAll (s.findColour (juce::Slider::backgroundColourId));
    g.fillAll (base.darker (0.1f).withAlpha ((juce::uint8) 38));

    const int shape = shapeNames.indexOf (s.getTextValueSuffix());

    // A suffix that names no shape leaves only the background.
    if (shape < 0)
        return;

    juce::Path path;
    const double level = s.getValue();

    if (level > 0.0)
    {
        // A shape with no builder leaves the path empty, and the draw stops after the background.
        if (auto builder = wavePaths->getLevelShape (shape))
            builder (path, (float) level, { 0.0f, 0.0f, w, h });
    }
    else
    {
        path.startNewSubPath (0.0f, h - 2.0f);
        path.lineTo (w, h - 2.0f);
    }

    if (path.isEmpty())
        return;

    const auto bounds = path.getBounds();
    // The gradient runs from the shape's top at alpha 217 (85%) down to its bottom at alpha 51
    // (20%).
    g.setGradientFill (juce::ColourGradient (base.brighter (0.1f).withAlpha ((juce::uint8) 217), bounds.getCentreX(), bounds.getY(),
                                             base.darker (0.1f).withAlpha ((juce::uint8) 51), bounds.getCentreX(), bounds.getBottom(),
                                             false));
    g.fillPath (path);
    g.setColour (base.darker (0.2f));
    // The outline is 3.5% of the width, and at least 1 px.
    g.strokePath (path, juce::PathStrokeType (juce::jmax (1.0f, 0.035f * w)));
}
