/*
 * Paints the kit's linear slider looks from JUCE's pixel position pos and the slider's colour ids.
 * MSlider, ProbLFO_ProbSlider and Step16StepSlider read pos as a y coordinate and fill from there
 * down to the bottom. OctSlider ignores pos and draws five segments from the value. HoriSlider
 * records its area, track thickness and track line in members on every paint. MixLevSlider strokes
 * a vertical track and copies a shared corner-mark path for its hover frame.
 */
#include "gui/kit/KwCLAF_LinearSliders.h"
#include "gui/kit/KwColourMath.h"
#include "gui/kit/KwKnobGeometry.h"

namespace
{
    juce::Colour sliderColourOf (const juce::Slider& s, int id) { return s.findColour (id); }

    // Round caps and joins give the track and fill lines rounded ends.
    const juce::PathStrokeType roundedStroke (float thickness)
    {
        return juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    }

    // A one-segment Path is used so that the PathStrokeType's caps apply to a plain line.
    void strokeLine (juce::Graphics& g, juce::Line<float> line, const juce::PathStrokeType& stroke)
    {
        juce::Path p;
        p.startNewSubPath (line.getStart());
        p.lineTo (line.getEnd());
        g.strokePath (p, stroke);
    }
}

void KwCLAF_MSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float pos,
                                       float, float, juce::Slider::SliderStyle, juce::Slider& s)
{
    const bool enabled = s.isEnabled();
    const auto tc = sliderColourOf (s, juce::Slider::trackColourId);
    g.fillAll (sliderColourOf (s, juce::Slider::backgroundColourId));

    // The bar runs from pos down to y + height and is inset 3% of the width on each side. With
    // width 100, y 0, height 200 and pos 50, the bar is x 3, width 94, y 50, height 150.
    const float inset = 0.03f * (float) width;
    const juce::Rectangle<float> bar ((float) x + inset, pos, juce::jmax (0.0f, (float) width - 2.0f * inset),
                                      juce::jmax (0.0f, (float) (y + height) - pos));
    const float bottom = bar.getBottom();

    juce::Path level;
    level.addLineSegment ({ bar.getX(), pos, bar.getRight(), pos }, 2.0f);

    // The full column from y is first dimmed as the empty track. The gradient and the 2 px level
    // line at pos then mark the value on top of it.
    g.setColour (tc.darker (0.5f).withAlpha ((juce::uint8) 0x19));
    g.fillRect (bar.withTop ((float) y));

    // A disabled slider uses much weaker alphas for both ends of the gradient and for the level
    // line.
    g.setGradientFill (juce::ColourGradient (KwColourMath::withAlpha (tc, enabled ? 0.5f : 0.1f), bar.getCentreX(), pos,
                                             KwColourMath::withAlpha (tc.darker (0.7f), enabled ? 0.2f : 0.035f),
                                             bar.getCentreX(), bottom, false));
    g.fillRect (bar);

    const auto lineColour = KwColourMath::withAlpha (tc.brighter (0.7f), enabled ? 1.0f : 0.2f);
    g.setColour (lineColour);
    g.fillPath (level);

    if (s.isMouseOver() && enabled)
        g.drawRect (s.getLocalBounds());
}

void KwCLAF_ProbLFO_ProbSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float pos,
                                                  float, float, juce::Slider::SliderStyle, juce::Slider& s)
{
    const auto thumb = sliderColourOf (s, juce::Slider::thumbColourId);
    g.fillAll (sliderColourOf (s, juce::Slider::backgroundColourId));
    g.setColour (thumb.withAlpha ((juce::uint8) 0x26));
    // The whole slider is backed by a faint thumb-colour band, inset half a pixel on the left.
    g.fillRect (juce::Rectangle<float> (0.5f, 0.0f, juce::jmax (0.0f, (float) s.getWidth() - 1.0f), (float) s.getHeight()));

    const juce::Rectangle<float> bar ((float) x + 0.5f, pos, juce::jmax (0.0f, (float) width - 1.0f),
                                      juce::jmax (0.0f, (float) (y + height) - pos));
    juce::Path p;
    // Only the two top corners are rounded. The radius is capped at 8 and at half of each side, so
    // a short or narrow bar does not get overlapping curves.
    p.addRoundedRectangle (bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight(),
                           juce::jmin (8.0f, bar.getWidth() / 2.0f), juce::jmin (8.0f, bar.getHeight() / 2.0f),
                           true, true, false, false);
    g.setColour (thumb);
    g.fillPath (p);
}

void KwCLAF_Step16StepSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int height, float pos,
                                                float, float, juce::Slider::SliderStyle, juce::Slider& s)
{
    g.fillAll (sliderColourOf (s, juce::Slider::backgroundColourId));
    const bool enabled = s.isEnabled();
    // This look ignores the x, y and width JUCE passes and uses the component's size less 2 px.
    // The knob is a twelfth of that height.
    const float W = (float) juce::jmax (s.getWidth() - 2, 0), H = (float) juce::jmax (s.getHeight() - 2, 0);

    g.setColour (sliderColourOf (s, juce::Slider::rotarySliderOutlineColourId).brighter (s.isMouseOver() ? 0.3f : 0.0f));
    g.drawRoundedRectangle (1.0f, 1.0f, W, H, 1.0f, 1.0f);

    const float kh = juce::jmax (0.083333f * H, 0.0f);
    const float inset = juce::jmax (0.05f * W, 1.0f);
    const float kx = 1.0f + inset, kw = juce::jmax (W - 2.0f * inset, 0.0f);
    // lo is half the knob plus 1 px. The knob centre cy is mapped from pos in [0, height] to [lo,
    // height − lo], so the knob stays inside the frame. For height 122: H is 120, the knob is 10,
    // lo is 6.05, pos 0 gives cy 6.05 and pos 61 gives cy 61.
    const float lo = 0.505f * kh + 1.0f;
    const float cy = height > 0 ? lo + ((float) height - 2.0f * lo) * pos / (float) height : lo;

    if (enabled)
    {
        // Mod1 is drawn near the left edge and Mod2 near the right, each in its own colour id.
        const struct { const char* property; int colourId; float x; } lines[] =
        {
            { "Mod1", juce::Slider::textBoxHighlightColourId, 0.113f * W },
            { "Mod2", juce::Slider::trackColourId, 0.92f * W },
        };

        for (const auto& line : lines)
        {
            const auto amount = (float) KwKnobGeometry::modAmount (s, line.property);

            // A zero amount draws no line.
            if (amount == 0.0f)
                continue;

            juce::Path p;
            p.startNewSubPath (line.x, cy);
            // The line runs from the knob centre by H × amount, upward for positive amounts, and
            // is clamped to the frame. With H 120 and amount 0.25 it rises 30 px.
            p.lineTo (line.x, juce::jlimit (1.0f, H + 1.0f, cy - H * amount));
            g.setColour (KwColourMath::withAlpha (sliderColourOf (s, line.colourId), 0.9f));
            g.strokePath (p, juce::PathStrokeType (0.11f * W, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
        }
    }

    // The knob is drawn after the modulation lines, so it covers where they start.
    const juce::Rectangle<float> knob (kx, cy - kh / 2.0f, kw, kh);
    g.setColour (sliderColourOf (s, juce::Slider::thumbColourId));
    g.fillRoundedRectangle (knob, 1.0f);
    g.setColour (sliderColourOf (s, juce::Slider::backgroundColourId).darker (0.9f));
    g.drawRoundedRectangle (knob, 1.0f, 0.9f);
}

void KwCLAF_OctSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                         juce::Slider::SliderStyle, juce::Slider& s)
{
    g.fillAll (sliderColourOf (s, juce::Slider::backgroundColourId));
    // Adding 2 maps values -2…2 onto segments 0…4, so a value of 1 lights segment 3. A value
    // outside that range lights no segment.
    const int selected = (int) (s.getValue() + 2.0);
    const float sw = (float) s.getWidth(), sh = (float) s.getHeight();
    const float segment = sw * 0.2f, left = (sw - 5.0f * segment) / 2.0f;

    for (int i = 0; i < 5; ++i)
    {
        // Each segment is a fifth of the width, shrunk by half a pixel on each side so
        // neighbouring segments show a gap.
        const juce::Rectangle<float> inner (left + (float) i * segment + 0.5f, 0.0f, juce::jmax (0.0f, segment - 1.0f), sh);

        if (i == selected)
        {
            g.setColour (sliderColourOf (s, juce::Slider::thumbColourId));
            g.fillRect (inner);
        }
        else
        {
            g.setColour (sliderColourOf (s, juce::Slider::rotarySliderFillColourId));
            g.fillRect (inner);
            g.setColour (sliderColourOf (s, juce::Slider::rotarySliderOutlineColourId));
            g.drawRect (inner, 1.0f);
        }
    }

    if (s.isMouseOverOrDragging())
    {
        g.setColour (sliderColourOf (s, juce::Slider::thumbColourId).darker (0.5f).withAlpha ((juce::uint8) 0xb3));
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, sw, sh), 2.0f);
    }
}

void KwCLAF_HoriSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float pos,
                                          float, float, juce::Slider::SliderStyle, juce::Slider& s)
{
    const bool over = s.isMouseOverOrDragging();
    g.fillAll (sliderColourOf (s, juce::Slider::backgroundColourId));

    // These members are rewritten on every paint. The track runs the full width at half the
    // height, with a thickness of 20% of the height.
    sliderArea = s.getLocalBounds();
    trackThickness = 0.2f * (float) height;
    trackLine = { (float) x, (float) height / 2.0f, (float) (x + width), (float) height / 2.0f };

    const auto stroke = roundedStroke (trackThickness);
    g.setColour (sliderColourOf (s, juce::Slider::rotarySliderOutlineColourId));
    strokeLine (g, trackLine, stroke);

    const float sw = (float) s.getWidth();
    // The thumb is clamped to 7%–93% of the width so its circle stays inside the slider: a 200 px
    // slider keeps it between 14 and 186.
    const juce::Point<float> thumb (juce::jlimit (0.07f * sw, 0.93f * sw, pos), (float) y + (float) height / 2.0f);

    // A disabled slider shows only the empty track, with no fill and no thumb.
    if (! s.isEnabled())
        return;

    g.setColour (KwColourMath::withAlpha (sliderColourOf (s, juce::Slider::trackColourId), 0.7f));
    strokeLine (g, { trackLine.getStart(), thumb }, stroke);

    // The thumb's diameter is 2.35 × the track thickness. A 20 px tall slider has a 4 px track and
    // a 9.4 px thumb.
    const float d = 2.35f * trackThickness;
    const auto circle = juce::Rectangle<float> (d, d).withCentre (thumb);
    g.setColour (sliderColourOf (s, juce::Slider::thumbColourId).brighter (over ? 0.5f : 0.0f));
    g.fillEllipse (circle);
    g.setColour (juce::Colour (0x90292929));
    g.drawEllipse (circle, 1.0f);
}

void KwCLAF_MixLevSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float pos,
                                            float, float, juce::Slider::SliderStyle style, juce::Slider& s)
{
    const bool enabled = s.isEnabled();
    const auto track = sliderColourOf (s, juce::Slider::trackColourId);
    g.fillAll (sliderColourOf (s, juce::Slider::backgroundColourId));

    // The track width is 13% of the width, clamped to 2–10: a 40 px wide slider gets 5.2.
    const float tw = juce::jlimit (2.0f, 10.0f, 0.13f * (float) width);
    const float cx = (float) x + (float) width / 2.0f;
    const juce::Line<float> trackLineV (cx, (float) (y + height), cx, (float) y);
    g.setColour (sliderColourOf (s, juce::Slider::rotarySliderOutlineColourId));
    strokeLine (g, trackLineV, roundedStroke (tw));

    // Horizontal styles read pos as an x coordinate; all other styles read it as a y coordinate on
    // the centre line.
    const bool horizontal = style == juce::Slider::LinearHorizontal || style == juce::Slider::LinearBar
                         || style == juce::Slider::TwoValueHorizontal || style == juce::Slider::ThreeValueHorizontal;
    const juce::Point<float> thumb = horizontal ? juce::Point<float> (pos, (float) y + (float) height / 2.0f)
                                                : juce::Point<float> (cx, pos);

    if (enabled)
    {
        g.setColour (track);
        strokeLine (g, { trackLineV.getStart(), thumb }, roundedStroke (juce::jmax (tw, 1.0f)));
    }

    // The thumb bar is 80% of the width by 16% of the height, centred on the thumb and shrunk by
    // 8% of its height on every side. A 40 × 200 slider gives a 32 × 32 box reduced to 26.88 ×
    // 26.88.
    const int th = juce::jmax ((int) (0.16f * (float) s.getHeight()), 0);
    const int bw = juce::jmax ((int) (0.8f * (float) s.getWidth()), 0);
    const float shrink = 0.08f * (float) th;
    const auto bar = juce::Rectangle<float> ((float) bw, (float) th).withCentre (thumb).reduced (shrink);
    g.setColour (track.brighter (0.3f).withAlpha ((juce::uint8) 0x7f));
    g.fillRoundedRectangle (bar, 1.0f);

    if (enabled && s.isMouseOverOrDragging())
    {
        // The shared path is copied so it can be scaled to this slider. Passing false stretches it
        // to the slider's full bounds.
        auto frame = knobPaths.cornerMarksWide;
        frame.scaleToFit (0.0f, 0.0f, (float) s.getWidth(), (float) s.getHeight(), false);
        g.setColour (KwColourMath::withAlpha (track, 0.9f));
        g.strokePath (frame, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
}
