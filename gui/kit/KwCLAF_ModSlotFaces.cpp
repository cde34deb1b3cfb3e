/*
 * Draws the depth faces of a modulation slot and a text-only smoothing dial. slotSquare places a
 * square for the slot and a centre and line thickness from the drawing area. depthPie turns the
 * slider's proportion into a ring segment through KwKnobGeometry::depthArc, using the face's
 * slotInnerProportion as the ring's inner size. Each face's drawRotarySlider fills the background,
 * then draws a disc, the depth arc, the source label taken from the text-value suffix, and corner
 * marks while hovered. KwCLAF_ModKnob3 sets slotInnerProportion to 0.75 at every draw, so its
 * later depthPie calls use that value rather than the constructor's.
 */
#include "gui/kit/KwCLAF_ModSlotFaces.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"
#include "gui/kit/KwKnobGeometry.h"
#include "gui/kit/KwPathBuilding.h"

namespace
{
    juce::Colour slotColourOf (const juce::Slider& s, int id) { return s.findColour (id); }

    // The path is taken by value, so scaling it here leaves the caller's path, such as
    // knobPaths.cornerMarksLong, at its stored size for the next draw.
    void strokeFitted (juce::Graphics& g, juce::Path path, juce::Rectangle<float> area, float thickness)
    {
        // An empty area strokes nothing.
        if (area.isEmpty())
            return;

        // Fits the path inside the area with its aspect ratio kept and centred in the spare space.
        path.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), true);
        g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    void drawSlotLabel (juce::Graphics& g, const juce::Slider& s, juce::Rectangle<int> area)
    {
        g.setColour (slotColourOf (s, juce::Slider::textBoxTextColourId));
        // The label is the source's short label from the suffix, sized to 95.5 % of the label
        // area's height; it stays on one line and may be squeezed to 30 % of its width.
        g.setFont (KwButtonDrawing::boldFont ("Numb", 0.955f * (float) area.getHeight()));
        g.drawFittedText (s.getTextValueSuffix(), area, juce::Justification::centred, 1, 0.3f);
    }

    juce::Rectangle<float> slotReducedNonNegative (juce::Rectangle<float> r, float d)
    {
        // Moves the origin in by d and shrinks each size by 2d, with neither size below zero; a
        // 1.5-wide rectangle reduced by 1 ends up 0 wide at x + 1.
        return { r.getX() + d, r.getY() + d, juce::jmax (0.0f, r.getWidth() - 2.0f * d), juce::jmax (0.0f, r.getHeight() - 2.0f * d) };
    }
}

KwCLAF_ModSlotFace::SlotSquare KwCLAF_ModSlotFace::slotSquare (const juce::Slider& s, int x, int y, int width, int height)
{
    const int W = s.getWidth(), H = s.getHeight();
    SlotSquare sq;

    // For a non-square area, the side is the slider's own width when the area is tall and its
    // height when the area is wide, centred in the slider. For example, a 40×60 slider drawn at
    // 40×60 gets the square (0, 10, 40, 40).
    if (width != height)
    {
        const int side = width <= height ? W : H;
        sq.square = juce::Rectangle<int> (W / 2 - side / 2, H / 2 - side / 2, side, side).toFloat();
    }
    else
    {
        // A square area uses the slider's whole bounds, even if the slider itself is not square.
        sq.square = { 0.0f, 0.0f, (float) W, (float) H };
    }

    // The centre comes from the given drawing area, not from the square.
    sq.centre = { (float) x + (float) width / 2.0f, (float) y + (float) height / 2.0f };
    // Line thickness is 8 % of the area width, at least 1 px; a 20-px area gives 1.6.
    sq.thickness = juce::jmax (0.08f * (float) width, 1.0f);
    return sq;
}

juce::Path KwCLAF_ModSlotFace::depthPie (juce::Point<float> centre, float radius, float proportion, float start, float end) const
{
    juce::Path pie;
    const auto arc = KwKnobGeometry::depthArc (proportion, start, end);

    // No arc span or no radius gives an empty path, so callers can fill it without a check.
    if (arc.from != arc.to && radius > 0.0f)
        pie.addPieSegment (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius,
                           arc.from, arc.to, slotInnerProportion);

    return pie;
}

juce::Path KwCLAF_ModKnob3::addIcon()
{
    juce::Path p;
    // The disc has its centre at (600, 600) with radius 600 and fills the 1200-unit box.
    KwPathBuilding::addCircleCounterClockwise (p, 600.0f, 600.0f, 600.0f);
    // The plus runs clockwise, against the disc, so it stays a hole.
    p.addPath (KwPathBuilding::polyline ({ { 504.199f, 261.841f }, { 695.801f, 261.841f }, { 695.801f, 504.199f },
                                           { 938.159f, 504.199f }, { 938.159f, 695.801f }, { 695.801f, 695.801f },
                                           { 695.801f, 938.159f }, { 504.199f, 938.159f }, { 504.199f, 695.801f },
                                           { 261.841f, 695.801f }, { 261.841f, 504.199f }, { 504.199f, 504.199f } }, true));
    return p;
}

void KwCLAF_ModKnob3::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float p,
                                        float startAngle, float endAngle, juce::Slider& s)
{
    // The depth ring of this face is drawn with an inner proportion of 0.75.
    slotInnerProportion = 0.75f;
    const auto sq = slotSquare (s, x, y, width, height);
    // R is 49 % of the square's shorter side.
    const float R = juce::jmin (0.49f * sq.square.getWidth(), 0.49f * sq.square.getHeight());
    // The disc is inset by 2 % of the square's height, at least 1 px.
    const auto iconArea = slotReducedNonNegative (sq.square, juce::jmax (0.02f * sq.square.getHeight(), 1.0f));
    // The depth and label are shown only when a source label is set and the slider is enabled.
    // Otherwise the add icon is drawn.
    const bool filled = s.getTextValueSuffix().isNotEmpty() && s.isEnabled();
    const bool hovered = KwKnobGeometry::isHovered (s);

    g.fillAll (slotColourOf (s, juce::Slider::backgroundColourId));

    if (filled)
    {
        g.setColour (slotColourOf (s, juce::Slider::textBoxBackgroundColourId));
        g.fillEllipse (iconArea);
        g.setColour (KwColourMath::withAlpha (juce::Colours::white, 0.1f));
        g.drawEllipse (iconArea, 0.8f);

        g.setColour (KwColourMath::withAlpha (slotColourOf (s, juce::Slider::trackColourId).brighter (0.05f), 0.9f).brighter (0.3f));
        // The arc's radius is 77 % of R, so it stays inside the disc.
        g.fillPath (depthPie (sq.centre, 0.77f * R, p, startAngle, endAngle));

        // The inset q comes from the slider width and is used on both axes from the slider's
        // origin. For example, a 40×40 slider gives q = 10 and a 20×20 label area at (10, 10).
        const int q = (int) (0.25f * (float) s.getWidth());
        drawSlotLabel (g, s, { q, q, juce::jmax (s.getWidth() - 2 * q, 0), juce::jmax (s.getHeight() - 2 * q, 0) });
    }
    else
    {
        // A disabled slot draws its add icon at 35 % opacity.
        g.setColour (KwColourMath::withAlpha (slotColourOf (s, juce::Slider::rotarySliderOutlineColourId),
                                              s.isEnabled() ? 1.0f : 0.35f));
        KwButtonDrawing::fillFittedPath (g, addIcon(), slotReducedNonNegative (iconArea, 1.0f));
    }

    if (hovered)
    {
        g.setColour (slotColourOf (s, juce::Slider::textBoxOutlineColourId).darker (0.3f));
        // The hover marks span the whole slider bounds, not only the square.
        strokeFitted (g, knobPaths.cornerMarksLong, s.getLocalBounds().toFloat(), sq.thickness);
    }
}

void KwCLAF_ModKnob2::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float p,
                                        float startAngle, float endAngle, juce::Slider& s)
{
    const auto sq = slotSquare (s, x, y, width, height);
    // This face's arc reaches 80 % of the 49 % radius.
    const float R = juce::jmin (0.49f * sq.square.getWidth(), 0.49f * sq.square.getHeight()) * 0.8f;

    g.fillAll (slotColourOf (s, juce::Slider::backgroundColourId));
    g.setColour (slotColourOf (s, juce::Slider::textBoxBackgroundColourId));
    g.fillEllipse (slotReducedNonNegative (sq.square, 1.0f));

    // The depth arc is drawn only when the slider is enabled. The disc and the label are drawn in
    // either state.
    if (s.isEnabled())
    {
        g.setColour (slotColourOf (s, juce::Slider::trackColourId).brighter (0.05f).brighter (0.2f).withAlpha ((juce::uint8) 0xe6));
        g.fillPath (depthPie (sq.centre, R, p, startAngle, endAngle));
    }

    // Here q comes from the square's width and is offset by the square's origin.
    const int q = (int) (0.25f * sq.square.getWidth());
    const auto square = sq.square.toNearestInt();
    drawSlotLabel (g, s, { square.getX() + q, square.getY() + q, juce::jmax (square.getWidth() - 2 * q, 0),
                           juce::jmax (square.getHeight() - 2 * q, 0) });

    if (KwKnobGeometry::isHovered (s))
    {
        g.setColour (slotColourOf (s, juce::Slider::textBoxBackgroundColourId));
        // Hover marks are fitted to the square, in the disc's colour.
        strokeFitted (g, knobPaths.cornerMarksLong, sq.square, sq.thickness);
    }
}

juce::String KwCLAF_SmthSlider::percentText (double value)
{
    // The value is floored before the sign is dropped: 0.5 gives "050 %", −0.237 gives
    // floor(−23.7) = −24 and so "024 %", and 1.5 gives "150 %".
    const auto whole = (juce::int64) std::abs (std::floor (value * 100.0));
    return juce::String (whole).paddedLeft ('0', 3) + " %";
}

void KwCLAF_SmthSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider& s)
{
    const int W = s.getWidth(), H = s.getHeight();
    // The bottom line gets 57 % of the height and the caption gets the rest. With H = 30, c = 17,
    // so the caption is 13 px tall with a 9.75 font and the value line is 17 px tall with a 13.6
    // font.
    const int c = juce::jmin (H, (int) (0.57f * (float) H));
    const auto text = slotColourOf (s, juce::Slider::textBoxTextColourId);

    g.fillAll (slotColourOf (s, juce::Slider::backgroundColourId));

    if (s.isMouseOverOrDragging())
    {
        // The hover wash is the brightened text colour at alpha 38/255.
        g.setColour (text.brighter (0.5f).withAlpha ((juce::uint8) 38));
        g.fillRect (0, 0, W, H);
    }

    g.setColour (text.darker (0.35f));
    g.setFont (KwButtonDrawing::boldFont ("SemiBold", 0.75f * (float) (H - c)));
    g.drawFittedText ("Smooth :", { 0, 0, W, H - c }, juce::Justification::topLeft, 1, 0.3f);

    g.setColour (text.brighter (0.2f));
    g.setFont (KwButtonDrawing::boldFont ("SemiBold", 0.8f * (float) c));
    g.drawFittedText (percentText (s.getValue()), { 0, H - c, W, c }, juce::Justification::centredBottom, 1, 0.3f);
}
