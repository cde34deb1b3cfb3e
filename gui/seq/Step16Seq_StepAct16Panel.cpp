/*
 * Places one step action unit in each of the sixteen step columns and passes colour-mode changes
 * on to them.
 */
#include "gui/seq/Step16Seq_StepAct16Panel.h"
#include "gui/seq/StepColumnLayout.h"

Step16Seq_StepAct16Panel::Step16Seq_StepAct16Panel()
{
    for (auto& unit : units)
        addAndMakeVisible (unit);

    setOpaque (true);
}

void Step16Seq_StepAct16Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    // Units count from 0 and ids from 1: unit 0 attaches to "step16_stepact1".
    for (int n = 1; n <= numSteps; ++n)
        units[n - 1].attachParameters (state, "step16_stepact" + juce::String (n), "step16_stepactdivmul" + juce::String (n));
}

void Step16Seq_StepAct16Panel::resized()
{
    unitCells = StepColumnLayout::cells (columnRects, 0, getHeight());

    for (int i = 0; i < numSteps; ++i)
    {
        const auto& c = unitCells.getReference (i);
        // Each unit is inset 1 px on both sides; a cell under 2 px wide gives width 0.
        units[i].setBounds (c.getX() + 1, 0, juce::jmax (0, c.getWidth() - 2), c.getHeight());
    }
}

void Step16Seq_StepAct16Panel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void Step16Seq_StepAct16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto& unit : units)
    {
        // The mode is set before updateColourMode, which reads it.
        unit.colourMode = colourMode;
        unit.updateColourMode();
    }

    repaint();
}
