/*
 * Builds and lays out the M5816 pitch row. The constructor gives each of the sixteen steps the
 * shared label-less knob face. layoutSteps splits each step column into a knob cell on top and a
 * note label cell below, and resized places knobs and labels in them. Binding, shifting and
 * colouring go to the base row's helpers.
 */
#include "gui/seq/M5816Seq_Pitchx16Panel.h"
#include "gui/seq/StepColumnLayout.h"

M5816Seq_Pitchx16Panel::M5816Seq_Pitchx16Panel()
{
    for (int i = 0; i < numSteps; ++i)
    {
        setupStep (i, knobFace.get());
        pitchKnobs[i].setKnobTooltip ("Set the pitch value");
    }

    setOpaque (true);
}

M5816Seq_Pitchx16Panel::~M5816Seq_Pitchx16Panel()
{
    // The knobs point at the shared knobFace; clearing it first leaves no knob referring to the
    // look-and-feel once this panel drops its share.
    for (auto& knob : pitchKnobs)
        knob.mainKnob.setLookAndFeel (nullptr);
}

void M5816Seq_Pitchx16Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPitchKnobs (state, "m5816_pitch");
}

void M5816Seq_Pitchx16Panel::shiftSteps (bool towardsHigher)
{
    shiftPitchKnobs (towardsHigher);
}

void M5816Seq_Pitchx16Panel::layoutSteps()
{
    using StepColumnLayout::share;
    const int H = juce::jmax (0, getHeight());
    // With no columns yet, the widths fall to 0, so kh and gk become 0 and the knob cells have no
    // height.
    const int c0 = columnRects.isEmpty() ? 0 : columnRects.getReference (0).getWidth();
    const int ch = columnRects.isEmpty() ? 0 : columnRects.getReference (0).getHeight();

    // The knobs take 1.43 column widths below a small gap; the names fill the rest.
    const int kh = juce::jmin (H, share (c0, 1.43f));
    const int gk = juce::jmin (juce::jmax (2, share (ch, 0.019f)), kh);
    // u is a one-pixel gap between knob and label, or less when the knobs fill the panel: H 100
    // with kh 80 gives 1, H 80 with kh 80 gives 0.
    const int u = juce::jmin (1, H - kh);

    // Knob cells start gk down and end at kh.
    knobCells = StepColumnLayout::cells (columnRects, gk, kh - gk);
    labelCells = StepColumnLayout::cells (columnRects, kh + u, H - kh - u);
}

void M5816Seq_Pitchx16Panel::resized()
{
    layoutSteps();

    for (int i = 0; i < numSteps; ++i)
    {
        pitchKnobs[i].setBounds (knobCells.getReference (i));
        placeLabel (i, labelCells.getReference (i));
    }
}

void M5816Seq_Pitchx16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    colourKnobsAndLabels (palette->forMode (13, colourMode));
    repaint();
}
