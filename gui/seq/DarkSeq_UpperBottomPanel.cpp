/*
 * Builds one Dark row: eight step units beside a tool column that is told which row it serves.
 * numberSteps and attachParameters map unit i to step i on the upper row and to i + 8 on the lower
 * one; setStepLed drives the units' lamps. layoutRow puts the tools at the left and the units in
 * an evenly spaced run, resized applies those areas, and updateColourMode passes the mode to every
 * child.
 */
#include "gui/seq/DarkSeq_UpperBottomPanel.h"
#include "gui/seq/StepColumnLayout.h"

DarkSeq_UpperBottomPanel::DarkSeq_UpperBottomPanel (bool upper)
    : isUpperRow (upper), tools (upper)
{
    for (auto& unit : units)
        addAndMakeVisible (unit);

    addAndMakeVisible (tools);
    setOpaque (true);
}

void DarkSeq_UpperBottomPanel::numberSteps (bool upper)
{
    for (int i = 0; i < numUnits; ++i)
    {
        // On the lower row unit 2 becomes step index 10 and shows "11".
        units[i].stepIndex = upper ? i : i + numUnits;
        units[i].numberLabel.setText (juce::String (units[i].stepIndex + 1), juce::dontSendNotification);
    }
}

void DarkSeq_UpperBottomPanel::attachParameters (juce::AudioProcessorValueTreeState& state, bool upper)
{
    for (int i = 0; i < numUnits; ++i)
        units[i].attachParameters (state, upper ? i : i + numUnits);
}

void DarkSeq_UpperBottomPanel::setStepLed (int index, bool on)
{
    // A negative index clears every lamp of the row; an index of 8 or more changes nothing.
    if (index < 0)
    {
        for (auto& unit : units)
            unit.led.setOn (false);

        return;
    }

    if (index < numUnits)
        units[index].led.setOn (on);
}

void DarkSeq_UpperBottomPanel::layoutRow()
{
    using StepColumnLayout::share;
    const int W = getWidth(), H = getHeight();
    const int dx = share (W, 0.008f), dy = share (H, 0.041f);
    auto inner = juce::Rectangle<int> (dx, dy, juce::jmax (W - 2 * dx, 0), juce::jmax (H - 2 * dy, 0));

    toolArea = inner.removeFromLeft (juce::jmin (inner.getWidth(), share (inner.getWidth(), 0.07f)));
    inner.removeFromLeft (juce::jmin (1, inner.getWidth()));

    const int d = inner.getWidth();
    const int u = share (d, 0.111f), g = share (d, 0.013f);
    // o halves the width left over after eight units and seven gaps, centring the run.
    const int o = share (d - numUnits * u - (numUnits - 1) * g, 0.5f);

    for (int i = 0; i < numUnits; ++i)
        unitAreas[i] = { inner.getX() + o + i * (u + g), dy, juce::jmax (u, 0), inner.getHeight() };
}

void DarkSeq_UpperBottomPanel::resized()
{
    layoutRow();
    tools.setBounds (toolArea);

    for (int i = 0; i < numUnits; ++i)
        units[i].setBounds (unitAreas[i]);
}

void DarkSeq_UpperBottomPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void DarkSeq_UpperBottomPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto& unit : units)
    {
        unit.colourMode = colourMode;
        unit.updateColourMode();
    }

    tools.colourMode = colourMode;
    tools.updateColourMode();
    repaint();
}
