/*
 * Builds four rows for one Acid step, each a label beside a pair of modulation slots, and attaches
 * each pair to a parameter named from its stem and the step number. layoutRows centres the rows
 * vertically as equal-height bands and fills labelCells and pairCells, and resized then applies
 * those cells. updateColourMode recolours the background, labels and pairs from the palette for
 * the current colourMode.
 */
#include "gui/seq/AcidSeq_ButtonModUnit.h"
#include "gui/seq/StepColumnLayout.h"

const char* const AcidSeq_ButtonModUnit::parameterStems[numPairs] = { "seq_oct", "seq_acc", "seq_sld", "seq_on" };

namespace
{
    // Labels are matched to parameterStems by index, so the fourth label reads "Prob" while its
    // pair uses the "seq_on" stem.
    const char* const pairLabelTexts[AcidSeq_ButtonModUnit::numPairs] = { "Oct", "Acc", "Sld", "Prob" };
}

AcidSeq_ButtonModUnit::AcidSeq_ButtonModUnit()
{
    // This uses the colour mode at construction, and updateColourMode later replaces these
    // colours.
    const auto fill = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (int k = 0; k < numPairs; ++k)
    {
        auto& label = labels[k];
        addAndMakeVisible (label);
        label.setText (pairLabelTexts[k], juce::dontSendNotification);
        label.setEditable (false);
        label.setLookAndFeel (&labelFace.get());
        label.setJustificationType (juce::Justification::centred);
        label.setOpaque (true);

        auto* pair = pairs.add (new KwPairOfModKnobs (true));
        addAndMakeVisible (pair);
        pair->setPairColour (fill);
        pair->setSlotOutlineColour (fill.darker (0.3f));
    }

    setOpaque (true);
}

AcidSeq_ButtonModUnit::~AcidSeq_ButtonModUnit()
{
    // Every label points at the shared labelFace look-and-feel, so each one is detached from it
    // before the members are destroyed.
    for (auto& label : labels)
        label.setLookAndFeel (nullptr);
}

void AcidSeq_ButtonModUnit::attachParameters (juce::AudioProcessorValueTreeState& state, int stepNumber)
{
    // Step numbers are appended as they are, so step 3's first pair uses the id "seq_oct3".
    for (int k = 0; k < numPairs; ++k)
        pairs[k]->attach (state, parameterStems[k] + juce::String (stepNumber));
}

void AcidSeq_ButtonModUnit::layoutRows()
{
    using StepColumnLayout::share;
    // a and b are the inner width and height left after a 2-pixel side margin and a 1-pixel top
    // and bottom margin, clamped at zero for tiny bounds.
    const int a = juce::jmax (0, getWidth() - 4), b = juce::jmax (0, getHeight() - 2);
    const int q = juce::jmax (1, share (b, 0.038f));
    const int d = share (b, 0.215f);
    const int e = juce::jmin (a, share (a, 0.39f));
    // The four rows and three gaps are centred in b below the 1-pixel top margin; with b 100, d 21
    // and q 4, y0 is 1 + (100 - 84 - 12) / 2 = 3.
    const int y0 = 1 + (b - 4 * d - 3 * q) / 2;
    // The gap between label and pair is 1 pixel, or 0 when the label already takes the whole
    // width.
    const int gap = juce::jmin (1, a - e);

    // The cells are rebuilt from scratch on each layout, and resized expects exactly four of each.
    labelCells.clear();
    pairCells.clear();

    for (int k = 0; k < numPairs; ++k)
    {
        const int y = y0 + k * (d + q);
        labelCells.add ({ 2, y, e, juce::jmax (0, d) });
        pairCells.add ({ 2 + e + gap, y, a - e - gap, juce::jmax (0, d) });
    }
}

void AcidSeq_ButtonModUnit::resized()
{
    layoutRows();

    for (int k = 0; k < numPairs; ++k)
    {
        pairs[k]->setBounds (pairCells.getReference (k));
        labels[k].setBounds (labelCells.getReference (k));
    }
}

void AcidSeq_ButtonModUnit::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void AcidSeq_ButtonModUnit::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (int k = 0; k < numPairs; ++k)
    {
        labels[k].setColour (juce::Label::backgroundColourId, backgroundColour);
        labels[k].setColour (juce::Label::textColourId, palette->forMode (53, colourMode));
        pairs[k]->setPairColour (backgroundColour);
        pairs[k]->setSlotOutlineColour (palette->forMode (25, colourMode));
    }

    repaint();
}
