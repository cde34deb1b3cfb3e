/*
 * Shows the unit's published probability-LFO output as a running trace. Each poll reads the shared
 * value, adds it as the trace's next point inside the plot area and repaints the buffered image.
 */
#include "gui/mod/KwProbLFO_WaveDispPanel.h"

KwProbLFO_WaveDispPanel::KwProbLFO_WaveDispPanel (const juce::Value& value)
{
    outputValue.referTo (value);
    trace.restart();
    setOpaque (true);
    // Cached as an image; the repaint in renderTrace redraws it with the new point.
    setBufferedToImage (true);
}

KwProbLFO_WaveDispPanel::~KwProbLFO_WaveDispPanel()
{
    outputValue.referTo (juce::Value());
}

void KwProbLFO_WaveDispPanel::poll()
{
    // Read through the value's text, as published: a text that is not a number reads 0.
    renderTrace ((float) outputValue.getValue().toString().getDoubleValue());
}

void KwProbLFO_WaveDispPanel::renderTrace (float value)
{
    trace.addValue (value, plotArea);
    repaint();
}

void KwProbLFO_WaveDispPanel::resized()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    // Margins are 5% at left and right and 11% at top and bottom. For example, a 200 × 100 panel
    // plots into {10, 11, 180, 78}.
    plotArea = { 0.05f * w, 0.11f * h, juce::jmax (0.0f, w - 0.1f * w), juce::jmax (0.0f, h - 0.22f * h) };
    lineThickness = juce::jmax (0.023f * h, 1.0f);
}

void KwProbLFO_WaveDispPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    g.setColour ((*palette)[KwColourPalette::modulatorPanelFill]);
    g.strokePath (trace.getPath().createPathWithRoundedCorners (256.0f),
                  juce::PathStrokeType (lineThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    g.setColour (backgroundColour.darker (0.3f));
    g.drawRect (getLocalBounds(), 1);
}
