/*
 * Draws and drags one envelope point. The editor places it with placeInEditor; left presses drag
 * it inside the limits that resized gives its constrainer, while right presses, all releases and
 * double-clicks go to the parent in the parent's coordinates. paint draws a disc for a break point
 * and a cross for a curve point, each with its own hover look.
 */
#include "gui/mod/EnvControlPoint.h"

EnvControlPoint::EnvControlPoint() = default;

bool EnvControlPoint::isRightButtonDownNow()
{
    return juce::ModifierKeys::getCurrentModifiersRealtime().isRightButtonDown();
}

void EnvControlPoint::placeInEditor (int editorWidth, int editorHeight, int size)
{
    const int half = size / 2;
    // Positions truncate: in a 200 by 100 editor, factors 0.5 and 0.25 with size 10 give bounds
    // 95, 20, 10, 10.
    setBounds ((int) ((float) editorWidth * xFactor) - half, (int) ((float) editorHeight * yFactor) - half, size, size);
}

void EnvControlPoint::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void EnvControlPoint::mouseExit (const juce::MouseEvent&)
{
    // While a drag goes on, the point keeps its hovered look.
    if (! isMouseOverOrDragging())
        repaint();
}

void EnvControlPoint::mouseDown (const juce::MouseEvent& e)
{
    // The realtime button state decides, and a right press starts no drag.
    if (isRightButtonDownNow())
    {
        if (auto* parent = getParentComponent())
            parent->mouseDown (e.getEventRelativeTo (parent));
        return;
    }

    dragger.startDraggingComponent (this, e);
}

void EnvControlPoint::mouseDrag (const juce::MouseEvent& e)
{
    dragger.dragComponent (this, e, &constrainer);
}

void EnvControlPoint::mouseUp (const juce::MouseEvent& e)
{
    // Releases of either button reach the editor, so it can read the point's place after a drag.
    if (auto* parent = getParentComponent())
        parent->mouseUp (e.getEventRelativeTo (parent));
}

void EnvControlPoint::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (auto* parent = getParentComponent())
        parent->mouseDoubleClick (e.getEventRelativeTo (parent));
}

void EnvControlPoint::resized()
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    const float aw = juce::jmax (w - 2.0f, 0.0f);
    const float ah = juce::jmax (h - 2.0f, 0.0f);
    // A 1-pixel inset keeps the strokes inside the bounds.
    area = { 1.0f, 1.0f, aw, ah };

    crossPath.clear();
    crossPath.startNewSubPath (1.0f, 1.0f + ah * 0.5f);
    crossPath.lineTo (1.0f + aw, 1.0f + ah * 0.5f);
    crossPath.startNewSubPath (1.0f + aw * 0.5f, 1.0f);
    crossPath.lineTo (1.0f + aw * 0.5f, 1.0f + ah);

    // At least 60 % of the point stays inside the editor while it is dragged.
    const int vertical = juce::roundToInt (h * 0.6f);
    const int horizontal = juce::roundToInt (w * 0.6f);
    // For example a 12-pixel point must keep roundToInt (7.2), that is 7 pixels, on screen on each
    // side.
    constrainer.setMinimumOnscreenAmounts (vertical, horizontal, vertical, horizontal);
}

void EnvControlPoint::paint (juce::Graphics& g)
{
    const float aw = area.getWidth();
    const float ah = area.getHeight();
    const bool hovered = isMouseOverOrDragging();
    const float thinStroke = juce::jmax (aw * 0.12f, 1.0f);

    if (isBreakPoint)
    {
        if (! hovered)
        {
            g.setColour (pointColour);
            g.fillEllipse (area);
            g.setColour ((*palette)[KwColourPalette::panelFill]);
            g.drawEllipse (area, juce::jmax (aw * 0.15f, 1.0f));
            return;
        }

        // When hovered, the disc shrinks to half its width, inset a quarter on each side, inside a
        // light ring.
        const float inset = aw * 0.25f;
        g.setColour (pointColour);
        g.fillEllipse (area.getX() + inset, area.getY() + inset, juce::jmax (aw - aw * 0.5f, 0.0f),
                       juce::jmax (ah - aw * 0.5f, 0.0f));
        g.setColour (pointColour.brighter (0.7f).withAlpha ((juce::uint8) 204));
        g.drawEllipse (area, thinStroke);
        return;
    }

    g.setColour (pointColour);
    g.strokePath (crossPath, juce::PathStrokeType (thinStroke, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    if (hovered)
    {
        g.setColour (pointColour.brighter (0.3f).withAlpha ((juce::uint8) 204));
        g.drawEllipse (area, thinStroke);
    }
}
