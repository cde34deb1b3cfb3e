/*
 * Computes the angles, arcs and areas that the knob faces draw with, and holds no state of its
 * own. knobSquare gives a face its square and centre. depthArc and modArcEnd give arc angles
 * relative to a value angle. strokedArc turns those angles into a fillable outline, which
 * drawModArcs uses for the Mod1 and Mod2 properties.
 */
#include "gui/kit/KwKnobGeometry.h"
#include "gui/kit/KwButtonDrawing.h"

namespace KwKnobGeometry
{
    ArcAngles depthArc (float proportion, float start, float end) noexcept
    {
        // Example with start 1.2π and end 2.8π: proportion 0.75 gives 1.6π × 0.25 = 0.4π (about
        // 1.26 rad), returned as {0.1, 1.26}; proportion 0.25 gives {-0.1, -1.26}.
        const float angle = (end - start) * (proportion - 0.5f);

        if (proportion < 0.5f) return { -0.1f, angle };
        if (proportion > 0.5f) return { 0.1f, angle };
        return {};
    }

    double modArcEnd (double valueAngleRad, double amount, juce::Range<double> rangePi) noexcept
    {
        const double lo = rangePi.getStart() * piD, hi = rangePi.getEnd() * piD;
        // With the ordinary range 1.2 to 2.8 and a value at 2π, amount 0.5 ends at 2.8π, and
        // amount 1 reaches 3.6π and is clamped back to 2.8π; negative amounts run
        // counter-clockwise toward lo.
        const double end = valueAngleRad + amount * modSweep;

        if (end < lo) return lo;
        if (end > hi) return hi;
        return end;
    }

    juce::Path strokedArc (juce::Point<float> centre, float radius, float fromAngle, float toAngle, float thickness)
    {
        juce::Path arc, outline;
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
        // Butt caps keep the outline's ends exactly on the two angles instead of rounding past
        // them.
        juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
            .createStrokedPath (outline, arc);
        return outline;
    }

    double modAmount (const juce::Component& c, const char* propertyName)
    {
        return KwButtonDrawing::numberProperty (c, propertyName, 0.0);
    }

    void drawModArcs (juce::Graphics& g, const juce::Slider& s, juce::Point<float> centre, float angle,
                      juce::Range<double> rangePi, float radius1, float radius2, float thickness)
    {
        const struct { const char* property; int colourId; float radius; } slots[] =
        {
            { "Mod1", juce::Slider::textBoxHighlightColourId, radius1 },
            { "Mod2", juce::Slider::trackColourId, radius2 },
        };

        for (const auto& slot : slots)
        {
            const double amount = modAmount (s, slot.property);

            // Slots are drawn in order, so Mod2 paints over Mod1 where their rings overlap.
            if (amount == 0.0)
                continue;

            g.setColour (s.findColour (slot.colourId));
            g.fillPath (strokedArc (centre, slot.radius, angle, (float) modArcEnd (angle, amount, rangePi), thickness));
        }
    }

    KnobSquare knobSquare (int w, int h, bool fullDiameter) noexcept
    {
        // For w = 60, h = 80: t = 3, and the square is 60 wide and starts 3 down. inset is (2, 5,
        // 56, 56), diameter 53.2 (95%), radius 26.6 and centre (30, 31.6).
        const int t = (int) (0.04f * (float) h);
        const int side = h >= w ? w : h;
        const int top = h >= w ? t : 0;

        KnobSquare k;
        k.inset = { 2.0f, (float) top + 2.0f, (float) juce::jmax (w - 4, 0), (float) juce::jmax (side - 4, 0) };
        const float hp = k.inset.getHeight();
        k.diameter = fullDiameter ? hp : hp - juce::jmin (hp, 0.05f * hp);
        k.radius = k.diameter / 2.0f;
        k.centre = { k.inset.getX() + k.inset.getWidth() / 2.0f, k.inset.getY() + k.radius };
        return k;
    }

    bool isEnabled (const juce::Component& c) { return c.isEnabled(); }
    bool isHovered (const juce::Component& c) { return c.isMouseOverOrDragging (false) && c.isEnabled(); }
    // A component named "----" counts as inactive even when enabled.
    bool isActive (const juce::Component& c)  { return c.isEnabled() && c.getName() != "----"; }

    juce::Path pointer (float x0, float y0, float w, float h, float angle, juce::Point<float> centre)
    {
        juce::Path p;
        p.addRectangle (x0, y0, w, h);
        // Rotating before translating turns the rectangle around the knob centre, not around its
        // own corner.
        p.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
        return p;
    }
}
