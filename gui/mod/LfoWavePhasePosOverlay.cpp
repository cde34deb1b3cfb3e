/*
 * Draws a vertical line at the LFO phase: setPhase stores the value, rebuilds the line path from
 * the bounds recorded by updateLayout, and repaints.
 */
#include "gui/mod/LfoWavePhasePosOverlay.h"

LfoWavePhasePosOverlay::LfoWavePhasePosOverlay (juce::Colour colour) : lineColour (colour)
{
}

void LfoWavePhasePosOverlay::setPhase (float newPhase)
{
    phase = newPhase;
    renderPhaseLine();
    repaint();
}

void LfoWavePhasePosOverlay::renderPhaseLine()
{
    const auto area = layoutAreaD.toFloat();
    // On a 200 px overlay, phase 0.25 puts the line at x = 50.
    const float x = area.getWidth() * phase;

    juce::Path path;
    path.addLineSegment ({ x, area.getY(), x, area.getBottom() }, 1.0f);
    linePath = path;
}

void LfoWavePhasePosOverlay::paint (juce::Graphics& g)
{
    g.setColour (lineColour);

    if (! linePath.isEmpty())
        g.fillPath (linePath);
}

void LfoWavePhasePosOverlay::updateLayout()
{
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

void LfoWavePhasePosOverlay::resized()
{
    updateLayout();
}
