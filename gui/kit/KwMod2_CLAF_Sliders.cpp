/*
 * Draws the modulator panels' sliders: a flat rotary knob, two value boxes whose text depends on
 * the slider's name, and the probability bars. Each draw reads the slider's own colours, name,
 * value and text-value suffix, so a component chooses the box text by how it names its slider.
 * Displayed numbers pass through truncatedTo and then compact, so they are cut rather than rounded
 * and always use a point.
 */
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"
#include "gui/kit/KwKnobGeometry.h"
#include "gui/kit/KwKnobValueText.h"
#include "engine/mod/KwMod_SahEngine.h"
#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
    namespace geo = KwKnobGeometry;
    using KwButtonDrawing::boldFont;

    juce::Colour modSliderColourOf (const juce::Slider& s, int id) { return s.findColour (id); }

    void drawText (juce::Graphics& g, const juce::String& text, float height, juce::Rectangle<int> area,
                   juce::Justification j, float minScale)
    {
        g.setFont (boldFont ("SemiBold", height));
        g.drawFittedText (text, area, j, 1, minScale);
    }
}

juce::String KwNumberText::compact (double value)
{
    // The classic locale keeps the decimal point a point whatever locale the host set.
    std::ostringstream out;
    out.imbue (std::locale::classic());
    // Default float notation with six significant digits, so 0.5 gives "0.5", 20 gives "20" and
    // 1234567 gives "1.23457e+06".
    out << std::setprecision (6) << value;
    return out.str();
}

double KwNumberText::truncatedTo (double value, int decimals)
{
    // For example, truncatedTo(2.3456, 3) gives 2345.6, truncated to 2345, which is 2.345.
    const double scale = std::pow (10.0, decimals);
    // The small allowance keeps products like 20 x 1000 from losing a step to rounding.
    return std::trunc (value * scale * (1.0 + 1e-12)) / scale;
}

KwCLAF_FlatKnob::KwCLAF_FlatKnob()
{
    // Built once in a 100 x 100 box and scaled to the knob on hover.
    ringOutline.addEllipse (0.0f, 0.0f, 100.0f, 100.0f);
}

void KwCLAF_FlatKnob::drawRotarySlider (juce::Graphics& g, int, int, int wa, int, float p,
                                        float startAngle, float endAngle, juce::Slider& s)
{
    const int w = s.getWidth(), h = s.getHeight();
    const juce::String name = s.getName();
    const bool detent = centreDetentNames->contains (name);
    const bool enabled = s.isEnabled();
    const bool hovered = geo::isHovered (s);
    const auto track = modSliderColourOf (s, juce::Slider::trackColourId);

    g.fillAll (modSliderColourOf (s, juce::Slider::backgroundColourId));

    // The knob is a square of side m with a 2 px margin. For a 60 x 80 slider, m = 60, K = 56, R =
    // 28 and the centre is at (30, 30).
    const int m = juce::jmin (w, h);
    const int K = juce::jmax (0, m - 4);
    const float R = (float) K / 2.0f;
    const juce::Point<float> c (2.0f + R, 2.0f + R);
    const int h97 = (int) ((float) h * 0.97f);
    // The name box starts at the smaller of 97% of the height and 92% of m. For 60 x 80 it is (0,
    // 56, 60, 21).
    const int labelTop = juce::jmin (h97, m - (int) ((float) m * 0.08f));
    const juce::Rectangle<int> labelBox (0, labelTop, m, juce::jmax (0, h97 - labelTop));
    // The arc thickness is 8% of the width passed in, and at least 1 px.
    const float thickness = juce::jmax (1.0f, 0.08f * (float) wa);
    const float angle = geo::valueAngle (p, startAngle, endAngle);

    // The full track is drawn at alpha 51, about 20%.
    g.setColour (track.withAlpha ((juce::uint8) 51));
    g.fillPath (geo::strokedArc (c, 0.95f * R, geo::knobStart * geo::piF, geo::knobEnd * geo::piF, thickness));

    // Disabled knobs and those named "----" or "Type" get no value arc.
    if (enabled && name != "----" && name != "Type")
    {
        float from = geo::knobStart * geo::piF, to = angle;
        bool draw = true;

        if (detent)
        {
            // A centre-detent knob's arc runs from the pointer to 1.97π, or from 2.03π to the
            // pointer, leaving a small gap there. Between 0.48 and 0.52 no arc is drawn.
            if (p < 0.48f)      { from = angle; to = 1.97f * geo::piF; }
            else if (p > 0.52f) { from = 2.03f * geo::piF; to = angle; }
            else                draw = false;
        }

        if (draw)
        {
            g.setColour (track.brighter (0.1f));
            g.fillPath (geo::strokedArc (c, 0.95f * R, from, to, thickness));
        }
    }

    // The pointer is sized from R, so it scales with the knob.
    const float t = 0.24f * R;
    g.setColour (track);
    g.fillPath (geo::pointer (-t / 2.0f, -0.73f * R, t, 0.65f * R, angle, c).createPathWithRoundedCorners (1.0f));

    // The hover ring needs K > 0, since the ring cannot be fitted to a zero size.
    if (hovered && name != "Type" && name != "----" && K > 0)
    {
        auto ring = ringOutline;
        ring.scaleToFit (2.0f, 2.0f, (float) K, (float) K, true);
        g.setColour (KwColourMath::withAlpha (track, 0.8f));
        g.strokePath (ring, juce::PathStrokeType (1.1f));
    }

    const auto textColour = modSliderColourOf (s, juce::Slider::textBoxTextColourId);

    if (name != "Type")
    {
        g.setColour (textColour.darker (0.3f));
        // Drawn 1 px lower, at 57% of the name box height.
        drawText (g, name, 0.57f * (float) labelBox.getHeight(), labelBox.translated (0, 1), juce::Justification::centred, 0.5f);
    }

    if (detent && ! hovered)
    {
        // The "-" and "+" marks sit at the two edges in a strip from 0.85 K to 1.1 K, and are
        // hidden while the knob is hovered. For K = 56 the strip is 14 px high.
        const int top = (int) (0.85f * (float) K);
        const juce::Rectangle<int> strip (0, top, w, K + (int) (0.1f * (float) K) - top);
        g.setColour (textColour);
        drawText (g, "-", 1.1f * (float) strip.getHeight(), strip, juce::Justification::centredLeft, 0.5f);
        drawText (g, "+", 1.1f * (float) strip.getHeight(), strip, juce::Justification::centredRight, 0.5f);
    }
}

KwMod2_CLAF_NumbBoxSlider::KwMod2_CLAF_NumbBoxSlider() : rateNames (syncRateNames()) {}

juce::String KwMod2_CLAF_NumbBoxSlider::textFor (const juce::String& name, double v, const juce::String& suffix) const
{
    auto rateText = [&] (double upper)
    {
        // Free rates are exponential from 0.01 Hz at 0 to upper at 1. With upper = 20 and v = 0.5,
        // the rate is 0.01 x √2000 ≈ 0.4472, shown as "0.447Hz".
        if (suffix == "nosync")
            return KwNumberText::compact (KwNumberText::truncatedTo (0.01 * std::pow (upper / 0.01, v), 3)) + "Hz";

        // A value outside 0..1 names no rate rather than reading outside the table.
        return syncRateTextForValue (v);
    };

    if (name == "LFO Rate" || name == "Rate") return rateText (20.0);
    // The sampling clock's free rates, up to what the sample-and-hold engine plays.
    if (name == "SAH Rate")                   return rateText ((double) KwMod_SahEngine<float>::clockMaxHz);
    // Floors the percentage: 0.257 shows "Smth 25%".
    if (name == "Smth")                       return name + " " + KwNumberText::compact (std::floor (v * 100.0)) + "%";
    if (name == "Percent")                    return KwNumberText::compact (std::floor (v * 100.0)) + "%";
    // Maps 0..1 to -100..100%: 0.25 gives -50% and 0.5 gives 0%.
    if (name == "Offset")                     return KwNumberText::compact (std::floor ((v - 0.5) * 200.0)) + "%";
    // Other names give empty text, so their box shows only the background.
    return {};
}

void KwMod2_CLAF_NumbBoxSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                  juce::Slider& s)
{
    const int h = s.getHeight();
    g.fillAll (modSliderColourOf (s, juce::Slider::backgroundColourId));
    g.setColour (modSliderColourOf (s, juce::Slider::textBoxTextColourId));
    // "Smth" carries its name in the text, so it uses a smaller font.
    drawText (g, textFor (s.getName(), s.getValue(), s.getTextValueSuffix()),
              (s.getName() == "Smth" ? 0.6f : 0.8f) * (float) h, s.getLocalBounds(), juce::Justification::centred, 0.3f);

    // While hovered or dragged, a brightened track colour at 30% alpha is laid over the whole box.
    if (s.isMouseOverOrDragging())
    {
        g.setColour (KwColourMath::withAlpha (modSliderColourOf (s, juce::Slider::trackColourId).brighter (0.5f), 0.3f));
        g.fillAll();
    }
}

KwMod2_CLAF_NumbBoxSlider2::KwMod2_CLAF_NumbBoxSlider2()
{
    // The arms are 7 units long in a 100 x 25 design box, which drawing stretches to the slider.
    const float arm = (float) (int) (25.0f * 0.3f);
    auto bracket = [this] (juce::Point<float> a, juce::Point<float> corner, juce::Point<float> b)
    {
        cornerBrackets.startNewSubPath (a);
        cornerBrackets.lineTo (corner);
        cornerBrackets.lineTo (b);
    };

    bracket ({ 0.0f, arm }, { 0.0f, 0.0f }, { arm, 0.0f });
    bracket ({ 100.0f - arm, 0.0f }, { 100.0f, 0.0f }, { 100.0f, arm });
    bracket ({ 0.0f, 25.0f - arm }, { 0.0f, 25.0f }, { arm, 25.0f });
    bracket ({ 100.0f - arm, 25.0f }, { 100.0f, 25.0f }, { 100.0f, 25.0f - arm });
}

KwMod2_CLAF_NumbBoxSlider2::BoxText KwMod2_CLAF_NumbBoxSlider2::textFor (const juce::String& name, double v)
{
    // The 0-based value is shown 1-based: a value of 0 shows "1".
    if (name == "Start " || name == "Size ")
        return { 0.68f, name + " " + juce::String ((int) v + 1) };

    if (name == "loopSpdHz")
    {
        // Log scale from 0.01 Hz to 10 Hz: v = 0.5 gives √0.1 ≈ 0.316, shown as "0.316 Hz".
        const double f = std::exp (std::log (0.01) + v * (std::log (10.0) - std::log (0.01)));
        return { 0.7f, KwNumberText::compact (KwNumberText::truncatedTo (f, 3)) + " Hz" };
    }

    if (name == "stepratemode2")
    {
        // Below 0.5 the value maps linearly to 0.1..1, above 0.5 to 1..20, and exactly 0.5 gives
        // 1. So 0.25 shows "0.55x" and 0.75 shows "10.5x".
        const double r = v > 0.5 ? 1.0 + (v - 0.5) * 2.0 * 19.0 : (v < 0.5 ? 0.1 + v * 2.0 * 0.9 : 1.0);
        return { 0.6f, KwNumberText::compact (KwNumberText::truncatedTo (r, 2)) + "x" };
    }

    if (name == "Swing")
    {
        // 0.75 shows "Swg   +050%", 0.25 shows "Swg   -050%" and 0.5 shows "Swg   000%". The
        // magnitude is padded to three digits.
        const auto swing = (juce::int64) std::floor ((v - 0.5) * 200.0);
        const juce::String sign = swing > 0 ? "+" : (swing < 0 ? "-" : "");
        return { 0.68f, "Swg   " + sign + juce::String (std::abs (swing)).paddedLeft ('0', 3) + "%" };
    }

    // Any other name is shown as it is.
    return { 0.65f, name };
}

void KwMod2_CLAF_NumbBoxSlider2::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                   juce::Slider& s)
{
    const int w = s.getWidth(), h = s.getHeight();
    const bool over = s.isMouseOverOrDragging();
    strokeWidth = juce::jmax (1.0f, (float) h * 0.09f);
    g.fillAll (modSliderColourOf (s, juce::Slider::backgroundColourId));

    const auto box = textFor (s.getName(), s.getValue());
    g.setColour (modSliderColourOf (s, juce::Slider::textBoxTextColourId));
    // The font height is cut to whole pixels.
    drawText (g, box.text, (float) (int) (box.fontFactor * (float) h), s.getLocalBounds(), juce::Justification::centred, 0.3f);

    if (w > 0 && h > 0)
    {
        // Works on a copy, so the 100 x 25 template keeps its size for the next draw.
        auto frame = cornerBrackets;
        frame.scaleToFit (0.0f, 0.0f, (float) w, (float) h, false);
        // Hovering raises the brackets from 40% to full alpha and thickens the stroke 1.8 times.
        g.setColour (KwColourMath::withAlpha (modSliderColourOf (s, juce::Slider::textBoxOutlineColourId), over ? 1.0f : 0.4f));
        g.strokePath (frame, juce::PathStrokeType (strokeWidth * (over ? 1.8f : 1.0f)));
    }
}

void KwMod2_CLAF_ProbLFO_ProbSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float pos,
                                                       float minPos, float maxPos, juce::Slider::SliderStyle, juce::Slider& s)
{
    const auto bg = modSliderColourOf (s, juce::Slider::backgroundColourId);
    const juce::Rectangle<float> area ((float) x, (float) y, (float) juce::jmax (0, width - 2), (float) height);
    g.fillAll (bg);
    g.setColour (bg);
    g.fillRoundedRectangle (area, 4.0f);

    g.setColour (modSliderColourOf (s, juce::Slider::textBoxOutlineColourId));
    // Marks the two range ends with lines across the area.
    g.drawHorizontalLine ((int) minPos, area.getX(), area.getRight());
    g.drawHorizontalLine ((int) maxPos, area.getX(), area.getRight());

    const float span = (float) (width - 1);
    g.setColour (modSliderColourOf (s, juce::Slider::trackColourId));
    // The bar covers 79% of the width, starting 10.5% in, and runs from pos down to the bottom.
    // Its height is clamped at 0.
    g.fillRect (juce::Rectangle<float> ((float) x + 0.5f + 0.105f * span, pos, 0.79f * span,
                                        juce::jmax (0.0f, (float) (y + height) - pos)));
    // Outlines the whole slider in the track colour still set.
    g.drawRect (s.getLocalBounds());
}
