/*
 * Draws rotary knob faces. KwCLAF_RingKnobFace is one renderer driven by an Options record fixed
 * at construction. Its drawRotarySlider stacks the track ring, the centre-detent marker,
 * modulation arcs, an optional cap, value text, the pointer, hover corner marks, the name label
 * and the minus/plus end labels, and Options decides which of these appear. The four constructors
 * below only choose option sets. The macro and hexa knobs lay out their own faces but share the
 * KwKnobGeometry helpers and the pointer and text helpers here. The slider's active and hovered
 * state decides which layers are drawn.
 */
#include "gui/kit/KwCLAF_KnobFaces.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"
#include "gui/kit/KwKnobGeometry.h"

namespace
{
    using KwButtonDrawing::boldFont;
    namespace geo = KwKnobGeometry;

    const juce::Colour pointerFill (0xffeaeae1);
    const juce::Colour pointerOutline (0xff2d2d1f);

    juce::Colour colourOf (const juce::Slider& s, int id) { return s.findColour (id); }

    juce::PathStrokeType flatStroke (float thickness)
    {
        // Mitered joins and butt caps, so stroke ends stop exactly at the path's end points.
        return juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    }

    void strokeFitted (juce::Graphics& g, juce::Path path, juce::Rectangle<float> area, bool keepProportions, float thickness)
    {
        // An empty area would give scaleToFit nothing to fit into, so nothing is drawn.
        if (area.isEmpty())
            return;

        path.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), keepProportions);
        g.strokePath (path, flatStroke (thickness));
    }

    void drawText (juce::Graphics& g, const juce::String& text, const char* face, float height,
                   juce::Rectangle<int> area, juce::Justification j, float minScale)
    {
        g.setFont (boldFont (face, height));
        // One line only; JUCE squeezes the text horizontally down to minScale before it shortens
        // it.
        g.drawFittedText (text, area, j, 1, minScale);
    }

    void fillRoundedPointer (juce::Graphics& g, const juce::Path& pointer, float radius, juce::Colour fill)
    {
        // The same rounded path is filled and then outlined with a 1 px stroke.
        const auto rounded = pointer.createPathWithRoundedCorners (radius);
        g.setColour (fill);
        g.fillPath (rounded);
        g.setColour (pointerOutline);
        g.strokePath (rounded, juce::PathStrokeType (1.0f));
    }
}

KwCLAF_RingKnobFace::KwCLAF_RingKnobFace (Options o) : options (o) {}

void KwCLAF_RingKnobFace::drawRotarySlider (juce::Graphics& g, int, int, int wa, int, float p,
                                            float startAngle, float endAngle, juce::Slider& s)
{
    const int W = s.getWidth(), H = s.getHeight();
    // A knob has a centre detent when its name is in centreDetentNames; this decides both the top
    // marker and the end labels.
    const bool detent = centreDetentNames->contains (s.getName());
    const bool active = geo::isActive (s), hovered = geo::isHovered (s);
    const float angle = geo::valueAngle (p, startAngle, endAngle);
    const auto textColour = colourOf (s, juce::Slider::textBoxTextColourId);

    const int t = (int) (0.04f * (float) H);
    // The label band is what is left below the knob. With H 100, t is 4, and factor 0.8 gives L =
    // 100 - 4 - 80 = 16. Factor 0.75 gives 21, and factor 0 gives no label.
    const int L = options.labelBandFactor > 0.0f ? juce::jmax (H - t - (int) (options.labelBandFactor * (float) H), 0) : 0;
    const auto sq = geo::knobSquare (W, H, options.fullDiameter);
    const float r = sq.radius, d = sq.diameter;
    const auto c = sq.centre;
    // At least 1 px, so small knobs still show their modulation arcs.
    const float arcThickness = juce::jmax (0.043f * (float) wa, 1.0f);

    g.fillAll (colourOf (s, juce::Slider::backgroundColourId));

    // Track ring over the fixed range, whatever the slider's own angles.
    g.setColour (KwColourMath::withAlpha (colourOf (s, juce::Slider::rotarySliderOutlineColourId),
                                          active || ! options.dimTrackWhenInactive ? 1.0f : 0.7f));
    // The ring always spans rotaryRangePi (in multiples of pi) with a 1 px stroke; startAngle and
    // endAngle are not used for it.
    g.fillPath (geo::strokedArc (c, r, (float) rotaryRangePi.getStart() * geo::piF,
                                 (float) rotaryRangePi.getEnd() * geo::piF, 1.0f));

    if (detent)
    {
        auto marker = knobPaths.centreTriangle;
        // The marker sits in a strip at the very top, as wide as the inset square and 9% of the
        // diameter tall.
        const juce::Rectangle<float> area (sq.inset.getX(), 0.0f, sq.inset.getWidth(), 0.09f * d);

        if (! area.isEmpty())
        {
            marker.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), true);
            g.setColour (textColour.withAlpha ((juce::uint8) 0xcc));
            g.fillPath (marker);
        }
    }

    if (active)
        geo::drawModArcs (g, s, c, angle, rotaryRangePi, 0.9f * r, 0.74f * r, arcThickness);

    // Without a cap, the label is placed from this default edge; with a cap, it is placed from the
    // cap button's bottom.
    float labelBottom = c.y + 0.62f * r;

    if (options.cap)
    {
        juce::Path disc;
        disc.startNewSubPath (c);
        // A full turn of radius 0.62 r around the centre makes the dark cap disc.
        disc.addCentredArc (c.x, c.y, 0.62f * r, 0.62f * r, 0.0f, 0.0f, 2.0f * geo::piF, false);
        disc.closeSubPath();
        g.setColour (active ? pointerOutline : colourOf (s, juce::Slider::backgroundColourId).darker (0.7f));
        g.fillPath (disc);

        // Scales by 0.85 about c (x' = 0.85x + 0.15cx), so the button stays concentric. With r 40
        // the disc radius is 24.8 and the button radius is 21.08.
        const auto toButton = juce::AffineTransform (0.85f, 0.0f, 0.15f * c.x, 0.0f, 0.85f, 0.15f * c.y);
        juce::Path button (disc);
        button.applyTransform (toButton);
        const auto bounds = button.getBounds();
        labelBottom = bounds.getBottom();

        if (active)
        {
            const auto thumb = colourOf (s, juce::Slider::thumbColourId);
            g.setGradientFill (juce::ColourGradient (thumb.brighter (0.15f), bounds.getCentreX(), bounds.getY(),
                                                     thumb.darker (0.55f), bounds.getCentreX(), bounds.getBottom(), false));
            g.fillPath (button);
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x19));
            g.drawEllipse (bounds, 1.0f);
        }
    }

    if (options.valueText && active)
    {
        g.setColour (textColour);
        // Value text fills the middle 58% of the inset width, starting 21% in, with its height set
        // to 0.3 of the diameter.
        drawText (g, s.getTextFromValue (s.getValue()), "SemiBold", 0.3f * d,
                  juce::Rectangle<float> (sq.inset.getX() + 0.21f * sq.inset.getWidth(), sq.inset.getY(),
                                          juce::jmax (0.58f * sq.inset.getWidth(), 0.0f), juce::jmax (d, 0.0f)).toNearestInt(),
                  juce::Justification::centred, 0.3f);
    }

    if (active)
    {
        // Capped knobs get a short pointer on the cap. Uncapped knobs get a longer, faded one,
        // except a slider named "Reset", which gets none.
        if (options.cap)
            fillRoundedPointer (g, geo::pointer (-0.115f * r, -0.57f * r, 0.23f * r, 0.53f * r, angle, c), 2.0f, pointerFill);
        else if (s.getName() != "Reset")
            fillRoundedPointer (g, geo::pointer (-0.09f * r, -0.9f * r, 0.18f * r, 0.37f * r, angle, c), 2.0f,
                                KwColourMath::withAlpha (pointerFill, 0.6f));
    }

    if (hovered && active)
    {
        g.setColour (KwColourMath::withAlpha (textColour, 0.6f));
        // Corner marks are drawn over the bounds less 1 px; keepFrameProportions decides whether
        // they may stretch.
        strokeFitted (g, knobPaths.cornerMarksShort, { 1.0f, 1.0f, (float) W - 2.0f, (float) H - 2.0f },
                      options.keepFrameProportions, 1.1f);
    }

    if (L > 0)
    {
        const float b = labelBottom;
        // Places the label halfway between 0.9 of the knob bottom and the slider bottom. With H
        // 100 and b 60, 0.9b is 54, (100 - 54) / 2 = 23, and 23 + 54 + 1 = 78.
        const int y = (int) ((float) (int) (((float) H - 0.9f * b) * 0.5f) + 0.9f * b) + 1;
        g.setColour (KwColourMath::withAlpha (textColour, active ? 1.0f : options.inactiveLabelAlpha));
        drawText (g, s.getName(), "SemiBold", options.labelHeightFactor * (float) L, { 0, y, W, L },
                  juce::Justification::centred, 0.5f);
    }

    // End labels only appear on detent knobs; endLabelsNeedActive also hides them while the knob
    // is inactive.
    if (detent && (active || ! options.endLabelsNeedActive))
    {
        juce::Rectangle<int> band;

        if (options.effectEndLabels)
        {
            const int inset = (int) (options.endLabelInset * (float) W);
            const int top = (int) (0.73f * (float) H);
            // The effect layout puts the band from 73% to 90% of the height. At W 80 with inset
            // 0.05, the band runs from x 4 and is 72 px wide.
            band = { inset, top, W - 2 * inset, (int) (0.9f * (float) H) - top };
        }
        else
        {
            const int inset = (int) (0.05f * (float) W);
            const float side = juce::jmax (sq.inset.getWidth() - 0.36f * r, 0.0f);
            // The sequencer layout puts a band 17% of the height tall just below the centre,
            // offset by half of the inset side less 0.36 r.
            band = { inset, (int) (c.y + side / 2.0f - 1.0f), W - 2 * inset, (int) (0.17f * (float) H) };
        }

        g.setColour (KwColourMath::withAlpha (textColour, 0.8f));
        // Both signs share one band: minus justified left, plus justified right.
        drawText (g, "-", "Bold", 0.99f * (float) band.getHeight(), band, juce::Justification::left, 0.5f);
        drawText (g, "+", "Bold", 0.99f * (float) band.getHeight(), band, juce::Justification::right, 0.5f);
    }
}

namespace
{
    // Fields not set here keep their defaults from Options.
    KwCLAF_RingKnobFace::Options seqCtrlOptions()
    {
        KwCLAF_RingKnobFace::Options o;
        o.labelBandFactor = 0.8f;
        o.dimTrackWhenInactive = true;
        o.inactiveLabelAlpha = 0.31f;
        o.valueText = true;
        o.keepFrameProportions = false;
        o.effectEndLabels = false;
        return o;
    }

    KwCLAF_RingKnobFace::Options effectOptions (float labelBand, float labelHeight, float endInset, bool endNeedsActive)
    {
        KwCLAF_RingKnobFace::Options o;
        o.labelBandFactor = labelBand;
        // Every effect knob gets the cap, and with it the cap-sized pointer.
        o.cap = true;
        o.labelHeightFactor = labelHeight;
        o.endLabelInset = endInset;
        o.endLabelsNeedActive = endNeedsActive;
        return o;
    }
}

KwCLAF_SeqCtrlKnob::KwCLAF_SeqCtrlKnob() : KwCLAF_RingKnobFace (seqCtrlOptions()) {}
KwCLAF_FxKnobFlat::KwCLAF_FxKnobFlat()   : KwCLAF_RingKnobFace (effectOptions (0.75f, 0.92f, 0.01f, true)) {}
KwCLAF_FxKnob4::KwCLAF_FxKnob4()         : KwCLAF_RingKnobFace (effectOptions (0.8f, 0.99f, 0.05f, false)) {}

KwCLAF_NoLabelKnob::KwCLAF_NoLabelKnob()
    : KwCLAF_RingKnobFace ([]
      {
          // A label band factor of 0 makes L zero, so no name is drawn.
          auto o = effectOptions (0.0f, 0.99f, 0.01f, false);
          o.fullDiameter = true;
          return o;
      }())
{
}

void KwCLAF_MacroKnob::drawRotarySlider (juce::Graphics& g, int, int, int wa, int, float p,
                                         float startAngle, float endAngle, juce::Slider& s)
{
    const int W = s.getWidth(), H = s.getHeight();
    // The name takes the bottom 30% of the height and the knob sits above it. At H 100, L is 30, r
    // is 35 and the centre is at y 35.
    const int L = juce::jmin (H, (int) (0.3f * (float) H));
    const float r = (float) (H - L) / 2.0f;
    const juce::Point<float> c ((float) W / 2.0f, r);
    const float thickness = juce::jmax (0.065f * (float) wa, 1.0f);
    const bool active = geo::isActive (s), hovered = geo::isHovered (s);
    const float angle = geo::valueAngle (p, startAngle, endAngle);
    const auto track = colourOf (s, juce::Slider::trackColourId);
    const float start = geo::knobStart * geo::piF;

    g.fillAll (colourOf (s, juce::Slider::backgroundColourId));
    g.setColour (track.withAlpha ((juce::uint8) 0x33));
    // The whole range is drawn dim first; while active, the brighter arc from knobStart to the
    // value angle covers part of it.
    g.fillPath (geo::strokedArc (c, 0.95f * r, start, geo::knobEnd * geo::piF, thickness));

    if (active)
    {
        g.setColour (track.brighter (0.1f));
        g.fillPath (geo::strokedArc (c, 0.95f * r, start, angle, thickness));
        g.setColour (track);
        g.fillPath (geo::pointer (-0.12f * r, -0.73f * r, 0.24f * r, 0.65f * r, angle, c).createPathWithRoundedCorners (1.0f));
    }

    if (hovered && active)
    {
        g.setColour (juce::Colour (0xffaaaaaa));
        // Hover marks span only the knob area, not the label.
        strokeFitted (g, knobPaths.cornerMarksShort, { 0.0f, 0.0f, (float) W, (float) (H - L) }, true, 1.1f);
    }

    g.setColour (KwColourMath::withAlpha (colourOf (s, juce::Slider::textBoxTextColourId), active ? 1.0f : 0.35f));
    drawText (g, s.getName(), "SemiBold", 0.68f * (float) L, { 0, H - L + 1, W, L }, juce::Justification::centredTop, 0.5f);
}

void KwCLAF_HexaKnob::drawRotarySlider (juce::Graphics& g, int, int, int wa, int, float p,
                                        float startAngle, float endAngle, juce::Slider& s)
{
    const int W = s.getWidth(), H = s.getHeight();
    // Radius and centre both come from the width, so the dial sits in a W × W square at the top.
    // At W 60, R is 29.1 and the centre is (30, 30).
    const float R = 0.485f * (float) W;
    const juce::Point<float> c (0.5f * (float) W, 0.5f * (float) W);
    const bool active = geo::isActive (s), hovered = geo::isHovered (s);
    const float angle = geo::valueAngle (p, startAngle, endAngle);

    if (active)
        geo::drawModArcs (g, s, c, angle, rotaryRangePi, 0.81f * R, 0.66f * R, juce::jmax (0.043f * (float) wa, 1.0f));

    juce::Path scale;

    // Thirteen ticks at twelfths of the range, the first at startAngle and the last at endAngle; a
    // tick is never shorter than 1 px.
    for (int i = 0; i <= 12; ++i)
        scale.addPath (geo::pointer (-0.014f * R, -R, 0.084f * R, juce::jmax (0.05f * R, 1.0f),
                                     startAngle + (float) (i * 0.0833333) * (endAngle - startAngle), c));

    // Ticks show at full strength only while hovered; otherwise they are at 15% alpha.
    g.setColour (hovered ? pointerFill : KwColourMath::withAlpha (pointerFill, 0.15f));
    g.fillPath (scale);

    if (active)
        fillRoundedPointer (g, geo::pointer (-0.07f * R, -R, 0.14f * R, 0.33f * R, angle, c), 2.0f, pointerFill);

    if (s.getProperties().contains ("Pitch"))
    {
        const auto text = s.getProperties()["Pitch"].toString();
        // The pitch text takes the bottom half and the middle half of the width. At W 60 and H 80
        // that is {15, 40, 30, 40}.
        const int h2 = juce::jmin (H, (int) (0.5f * (float) H));
        const int q = (int) (0.25f * (float) W);
        g.setColour (KwColourMath::withAlpha (colourOf (s, juce::Slider::textBoxTextColourId), active ? 1.0f : 0.35f));
        // An empty "Pitch" value shows as "C".
        drawText (g, text.isEmpty() ? juce::String ("C") : text, "SemiBold", 0.85f * (float) h2,
                  { q, H - h2, juce::jmax (W - 2 * q, 0), h2 }, juce::Justification::centred, 0.5f);
    }
}
