/*
 * Draws and drags one point of the velocity curve. Break points are filled discs and curve points
 * are a stroked cross, each with a ring on hover. Dragging goes through the constrainer, whose
 * pointRole is the value setPointRole stores.
 */
#include "gui/midifx/ControlPoint.h"

ControlPoint::ControlPoint()
{
    pointColour = juce::Colour (0xffbcbdbe);
}

void ControlPoint::setBreakFlag (bool isBreak)
{
    isBreakPoint = isBreak;
    setTooltip (isBreak ? "Break point, right-click > becomes a curve point" : "Curve point, right-click > delete");
}

void ControlPoint::setPointRole (int role)
{
    constrainer.pointRole = role;
}

void ControlPoint::mouseDrag (const juce::MouseEvent& e)
{
    dragger.dragComponent (this, e, &constrainer);
}

void ControlPoint::paint (juce::Graphics& g)
{
    const float iw = area.getWidth();
    const bool hovered = isMouseOverOrDragging();
    const auto hoverRing = pointColour.brighter (0.7f).withAlpha ((juce::uint8) 0xcc);

    if (isBreakPoint)
    {
        if (! hovered)
        {
            g.setColour (pointColour);
            g.fillEllipse (area);
            g.setColour ((*palette)[5]);
            g.drawEllipse (area, juce::jmax (1.0f, 0.11f * iw));
            return;
        }

        g.setColour (juce::Colours::white);
        // A hovered break point is drawn as a white disc inset by a quarter of the width on each
        // side, inside a brighter ring.
        g.fillEllipse (area.reduced (0.25f * iw).withSize (juce::jmax (0.0f, area.getWidth() - 0.5f * iw),
                                                           juce::jmax (0.0f, area.getHeight() - 0.5f * iw)));
        g.setColour (hoverRing);
        g.drawEllipse (area, juce::jmax (1.0f, 0.12f * iw));
        return;
    }

    const auto crossColour = pointColour.brighter (4.0f).withAlpha ((juce::uint8) 204);
    // The cross thins to 10% of the width while hovered and is 20% otherwise.
    const float crossThickness = juce::jmax (1.0f, (hovered ? 0.1f : 0.2f) * iw);
    g.setColour (crossColour);
    g.strokePath (crossPath, juce::PathStrokeType (crossThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    if (hovered)
    {
        g.setColour (hoverRing);
        g.drawEllipse (area, juce::jmax (1.0f, 0.1f * iw));
    }
}
