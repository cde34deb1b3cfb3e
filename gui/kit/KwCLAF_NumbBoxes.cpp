/*
 * Draws the kit's number boxes as rotary sliders that ignore the dial angles and draw from the
 * slider's size, value, name, enablement and hover state. KwNumbBoxText::forName maps a slider
 * name to a value text and a font factor. KwCLAF_NumbBoxSliderNoLabel uses it through forSlider,
 * while the other boxes show the slider's own getTextFromValue, the chainer tag's step number, or
 * only a bar. KwCLAF_ChainerStepNumbBoxSliderl keeps one tagShape path and rescales it in place at
 * each draw, so every slider sharing that instance reuses the same path.
 */
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"

namespace
{
    using KwButtonDrawing::boldFontWithPointHeight;

    juce::Colour boxColourOf (const juce::Slider& s, int id) { return s.findColour (id); }

    // Passing false leaves child components out of the hover test.
    bool hovered (const juce::Slider& s) { return s.isMouseOverOrDragging (false); }

    void strokeRect (juce::Graphics& g, juce::Rectangle<float> r, float thickness)
    {
        juce::Path p;
        p.addRectangle (r);
        g.strokePath (p, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    // The cast truncates toward zero, so −2.7 gives "−2". floorPercent floors first, so 0.456
    // gives "45".
    juce::String wholeNumber (double v) { return juce::String ((juce::int64) v); }
    juce::String floorPercent (float v) { return wholeNumber (std::floor (v * 100.0f)); }
}

KwNumbBoxText::BoxText KwNumbBoxText::forName (const juce::String& name, float v, const juce::String& ownValueText)
{
    // Positive shifts get an explicit sign: 3 gives "+3st", 0 gives "0st" and −2.5 gives "−2st".
    if (name == "PitchShift") return { 0.6f, juce::String (v > 0.0f ? "+" : "") + wholeNumber ((double) v) + "st" };
    if (name == "VeloRatio")  return { 0.6f, "x" + floorPercent (v) };
    if (name == "Range")      return { 0.6f, floorPercent (v) };
    // Scales the value to 0..127; 1.0 gives 127.9999 and so "127", and 0.5 gives "63".
    if (name == "Velo")       return { 0.7f, wholeNumber ((double) (v * 127.9999f)) };
    // The plus sign appears only above 0.5, so 0.4 shows "0" and 1 shows "+1".
    if (name == "Oct")        return { 0.79f, juce::String (v > 0.5f ? "+" : "") + wholeNumber ((double) v) };
    if (name == "Gate")       return { 0.7f, floorPercent (v) + "%" };
    // These names show the slider's own value text unchanged.
    if (name == "Clock" || name == "Chainer Size" || name == "Chainer StepInc" || name == "RecLeng")
        return { 0.7f, ownValueText };
    // Any other name shows a floored percentage: 0.25 gives "25%".
    return { 0.6f, floorPercent (v) + "%" };
}

KwNumbBoxText::BoxText KwNumbBoxText::forSlider (juce::Slider& s)
{
    // The slider's own text is built on every call, even for names that do not use it.
    return forName (s.getName(), (float) s.getValue(), s.getTextFromValue (s.getValue()));
}

juce::String KwNumbBoxText::chainerStep (float value)
{
    return juce::String ((juce::int64) value + 1);
}

void KwCLAF_NumbBoxSliderNoLabel::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                    juce::Slider& s)
{
    const int sw = s.getWidth(), sh = s.getHeight();
    // t is the 1-px top offset of the text, or 0 for a zero-height slider.
    const int t = juce::jmin (1, sh);
    // W and H are the inner size inside a 1-px border, never negative.
    const float W = (float) juce::jmax (sw - 2, 0), H = (float) juce::jmax (sh - 2, 0);
    const bool over = hovered (s);
    const auto bg = boxColourOf (s, juce::Slider::backgroundColourId);
    g.fillAll (bg);

    // A disabled box is a darker inner fill with no text or outline.
    if (! s.isEnabled())
    {
        g.setColour (bg.darker (0.2f));
        g.fillRect (1.0f, 1.0f, W, H);
        return;
    }

    const auto box = KwNumbBoxText::forSlider (s);
    const float v = (float) s.getValue();

    // These two names get a track-coloured bar under the text; 0.5 fills half the inner width, and
    // negative values draw no bar.
    if (s.getName() == "Pitch Rnd" || s.getName() == "Diffuse")
    {
        g.setColour (KwColourMath::withAlpha (boxColourOf (s, juce::Slider::trackColourId), 0.25f));
        g.fillRect (1.0f, 1.0f, juce::jmax (v * W, 0.0f), H);
    }

    g.setColour (boxColourOf (s, juce::Slider::textBoxTextColourId));
    // The font height is the name's factor times the text height; a 21-px "Velo" box gets 0.7 × 20
    // = 14.
    g.setFont (boldFontWithPointHeight ("SemiBold", box.fontFactor * (float) (sh - t)));
    g.drawFittedText (box.text, { 0, t, sw, sh - t }, juce::Justification::centred, 1, 0.3f);

    g.setColour (boxColourOf (s, juce::Slider::textBoxOutlineColourId).brighter (over ? 0.8f : 0.0f));
    // Hovering brightens the outline and thickens it from 1.3 to 3 px.
    strokeRect (g, { 1.0f, 1.0f, W, H }, over ? 3.0f : 1.3f);
}

void KwCLAF_MinMaxNumbBoxSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                   juce::Slider& s)
{
    const int sw = s.getWidth(), sh = s.getHeight();
    const bool enabled = s.isEnabled(), over = hovered (s);
    const auto bg = boxColourOf (s, juce::Slider::backgroundColourId);
    g.fillAll (bg);

    // The box is inset half a pixel on the top-left, with each size one less and never negative.
    const juce::Rectangle<float> box (0.5f, 0.5f, (float) juce::jmax (sw - 1, 0), (float) juce::jmax (sh - 1, 0));
    auto fill = boxColourOf (s, juce::Slider::textBoxOutlineColourId);

    // Hover darkens the fill only while enabled. A disabled box is darkened by 0.5 and drawn
    // without text.
    if (over && enabled) fill = fill.darker (0.15f);
    if (! enabled)       fill = fill.darker (0.5f);

    g.setColour (fill);
    g.fillRoundedRectangle (box, 2.0f);

    if (! enabled)
        return;

    g.setColour (boxColourOf (s, juce::Slider::textBoxTextColourId));
    g.setFont (boldFontWithPointHeight ("SemiBold", 0.65f * (float) sh));
    g.drawFittedText (s.getTextFromValue (s.getValue()), box.reduced (1.0f).toNearestInt(),
                      juce::Justification::centred, 1, 0.3f);

    if (over)
    {
        // The hover outline is a much darker shade of the background.
        g.setColour (bg.darker (0.9f));
        g.drawRoundedRectangle (box, 2.0f, 1.5f);
    }
}

void KwCLAF_NoteEchoNumbBox::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                               juce::Slider& s)
{
    const bool enabled = s.isEnabled();
    g.fillAll (boxColourOf (s, juce::Slider::backgroundColourId));
    // Disabled text is drawn at 35 % opacity.
    g.setColour (KwColourMath::withAlpha (boxColourOf (s, juce::Slider::textBoxTextColourId), enabled ? 1.0f : 0.35f));
    g.setFont (boldFontWithPointHeight ("SemiBold", 0.7f * (float) s.getHeight()));
    g.drawFittedText (s.getTextFromValue (s.getValue()), s.getLocalBounds(), juce::Justification::centred, 1, 0.3f);

    if (hovered (s) && enabled)
    {
        g.setColour (boxColourOf (s, juce::Slider::rotarySliderOutlineColourId));
        g.drawRect (s.getLocalBounds());
    }
}

// A bar-only box: hover brightens both the background and the bar, and a disabled box shows only
// the background.
void KwCLAF_ProbSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider& s)
{
    const bool over = hovered (s);
    g.fillAll (boxColourOf (s, juce::Slider::backgroundColourId).brighter (over ? 0.05f : 0.0f));

    if (! s.isEnabled())
        return;

    const float W = (float) juce::jmax (s.getWidth() - 2, 0), H = (float) juce::jmax (s.getHeight() - 2, 0);
    g.setColour (boxColourOf (s, juce::Slider::trackColourId).brighter (over ? 0.2f : 0.0f));
    // The bar width is value × inner width, so 0.25 fills a quarter.
    g.fillRect (1.0f, 1.0f, juce::jmax ((float) s.getValue() * W, 0.0f), H);
}

KwCLAF_ChainerStepNumbBoxSliderl::KwCLAF_ChainerStepNumbBoxSliderl()
{
    // The tag is outlined in a 100×60 box with its point at (100, 30).
    tagShape.startNewSubPath (0.0f, 0.0f);
    tagShape.lineTo (82.0f, 0.0f);
    tagShape.lineTo (100.0f, 30.0f);
    tagShape.lineTo (82.0f, 60.0f);
    tagShape.lineTo (0.0f, 60.0f);
    tagShape.lineTo (0.0f, 0.0f);
    tagShape.closeSubPath();
}

void KwCLAF_ChainerStepNumbBoxSliderl::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                         juce::Slider& s)
{
    const int sw = s.getWidth(), sh = s.getHeight();
    const int t = juce::jmin (1, sh);
    const float W = (float) juce::jmax (sw - 2, 0), H = (float) juce::jmax (sh - 2, 0);
    const bool over = hovered (s);
    const auto bg = boxColourOf (s, juce::Slider::backgroundColourId);
    g.fillAll (bg);

    // The tag is stretched to the inner area without keeping its aspect ratio. A zero-sized slider
    // skips the rescale, and the path keeps its last size.
    if (W > 0.0f && H > 0.0f)
        tagShape.scaleToFit (1.0f, 1.0f, W, H, false);

    if (! s.isEnabled())
    {
        g.setColour (bg.darker (0.2f));
        // A disabled tag is only a thin outline in a darkened background colour.
        g.strokePath (tagShape, juce::PathStrokeType (1.0f));
        return;
    }

    g.setColour (boxColourOf (s, juce::Slider::textBoxTextColourId));
    g.setFont (boldFontWithPointHeight ("SemiBold", 0.65f * (float) (sh - t)));
    // The text area drops the right 17 % so the number stays clear of the point. A value of 0
    // shows "1" and 3.7 shows "4".
    g.drawFittedText (KwNumbBoxText::chainerStep ((float) s.getValue()),
                      { 0, t, juce::jmax (sw - (int) (0.17f * (float) sw), 0), sh - t }, juce::Justification::centred, 1, 0.3f);

    g.setColour (boxColourOf (s, juce::Slider::textBoxOutlineColourId).brighter (over ? 0.8f : 0.0f));
    g.strokePath (tagShape, juce::PathStrokeType (over ? 3.0f : 1.3f, juce::PathStrokeType::mitered,
                                                  juce::PathStrokeType::butt));
}
