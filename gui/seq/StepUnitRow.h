#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/seq/StepColumnLayout.h"

// A row of sixteen per-step blocks, one in each of the owner's step columns, narrowed
// by an inset on both sides; the row passes its colour mode on to every block.
template <typename Unit>
class StepUnitRow : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = StepColumnLayout::numSteps;

    explicit StepUnitRow (int sideInset) : inset (sideInset)
    {
        for (auto& unit : units)
            addAndMakeVisible (unit);

        setOpaque (true);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (backgroundColour);
    }

    void resized() override
    {
        unitCells = StepColumnLayout::cells (columnRects, 0, getHeight());

        for (int i = 0; i < numSteps; ++i)
        {
            const auto& c = unitCells.getReference (i);
            units[i].setBounds (c.getX() + inset, 0, juce::jmax (0, c.getWidth() - 2 * inset), c.getHeight());
        }
    }

    void updateColourMode() override
    {
        backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

        for (auto& unit : units)
        {
            unit.colourMode = colourMode;
            unit.updateColourMode();
        }

        repaint();
    }

    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> unitCells;
    Unit units[numSteps];
    const int inset;
};
