/*
 * Holds one modulation unit per step column, attaches unit n to step n, sizes each unit to its
 * column's full height and passes colour-mode changes down to every unit.
 */
#include "gui/seq/AcidSeq_ButtonModx16Panel.h"
#include "gui/seq/StepColumnLayout.h"

AcidSeq_ButtonModx16Panel::AcidSeq_ButtonModx16Panel()
{
    for (auto& unit : units)
        addAndMakeVisible (unit);

    setOpaque (true);
}

void AcidSeq_ButtonModx16Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    // Units are indexed from 0 while steps count from 1.
    for (int n = 1; n <= numSteps; ++n)
        units[n - 1].attachParameters (state, n);
}

void AcidSeq_ButtonModx16Panel::resized()
{
    unitCells = StepColumnLayout::cells (columnRects, 0, getHeight());

    for (int i = 0; i < numSteps; ++i)
        units[i].setBounds (unitCells.getReference (i));
}

void AcidSeq_ButtonModx16Panel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void AcidSeq_ButtonModx16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto& unit : units)
    {
        // Each unit reads colourMode inside its own updateColourMode, so the mode is set first.
        unit.colourMode = colourMode;
        unit.updateColourMode();
    }

    repaint();
}
