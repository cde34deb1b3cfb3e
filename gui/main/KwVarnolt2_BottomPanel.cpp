/*
 * Lays out the info icon and the tooltip line and paints them with the palette's accent. Colours
 * are only set by applyAccentColour; until it is called backgroundColour keeps its default.
 */
#include "gui/main/KwVarnolt2_BottomPanel.h"

KwVarnolt2_BottomPanel::KwVarnolt2_BottomPanel()
{
    addAndMakeVisible (infoLabel);
    infoLabel.setLookAndFeel (&infoLookAndFeel.get());
    infoLabel.setEditable (false);
    infoLabel.setWantsKeyboardFocus (false);
    infoLabel.setOpaque (true);

    addAndMakeVisible (tooltipLine);
    tooltipLine.setLookAndFeel (&tooltipLookAndFeel.get());
    tooltipLine.setJustificationType (juce::Justification::centredLeft);
    tooltipLine.setOpaque (true);

    setOpaque (true);
}

KwVarnolt2_BottomPanel::~KwVarnolt2_BottomPanel()
{
    infoLabel.setLookAndFeel (nullptr);
    tooltipLine.setLookAndFeel (nullptr);
}

void KwVarnolt2_BottomPanel::applyAccentColour()
{
    // Entry 1 of the palette is the same fill the main and menu panels paint with.
    backgroundColour = (*palette)[1];

    for (auto* label : { &infoLabel, static_cast<juce::Label*> (&tooltipLine) })
    {
        label->setColour (juce::Label::backgroundColourId, backgroundColour);
        label->setColour (juce::Label::textColourId, juce::Colour (0xffdddddd));
    }

    repaint();
}

void KwVarnolt2_BottomPanel::resized()
{
    updateLayout();
}

void KwVarnolt2_BottomPanel::updateLayout()
{
    const int w = getWidth(), h = getHeight();
    // With h = 40: margin = 5 and side = 30, so the icon is a 30-pixel square at (5, 5) and the
    // tooltip line starts at 30 + 21 + 5 = 56.
    const int margin = (int) ((float) h * 0.13f);
    const int side = juce::jmax (h - 2 * margin, 0);

    infoLabel.setBounds (margin, margin, side, side);
    // The tooltip line's width is 68% of the panel, whatever its start, so it need not end at the
    // right edge.
    tooltipLine.setBounds (side + (int) ((float) side * 0.7f) + margin, margin,
                           juce::jmax ((int) ((float) w * 0.68f), 0), side);
}

void KwVarnolt2_BottomPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}
