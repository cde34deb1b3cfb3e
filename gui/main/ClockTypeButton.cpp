/*
 * Builds a strip of text buttons from labels, each with its tooltip and the panel-fill selector
 * colours, joined in one row, and lays them side by side at a third of the width each, centred.
 */
#include "gui/main/ClockTypeButton.h"
#include "gui/kit/KwCLAF_TextButtons.h"

ClockTypeButton::ClockTypeButton()
    : KwSelectorStrip ("ClockType", Follow::onPoll)
{
    useButtonLook<KwCLAF_SeqDirButton>();

    const juce::StringArray tooltips { "The clock becomes normal notes", "The clock becomes triplet notes",
                                       "The clock becomes dotted notes" };

    // The tooltips are read by the same index as labels, so both lists must keep the same length.
    for (int i = 0; i < labels.size(); ++i)
        addButton (std::make_unique<juce::TextButton>(), labels[i], tooltips[i], selectorColours (KwColourPalette::panelFill));

    connectButtonsInOneRow();
}

void ClockTypeButton::updateLayout()
{
    // For example, at width 102: a = 100, bw = 33, x0 = 1 + (100 - 99) / 2 = 1, so the buttons
    // start at 1, 34 and 67.
    const int a = juce::jmax (getWidth() - 2, 0);
    const int bw = (int) (0.33f * (float) a);
    const int x0 = 1 + (a - 3 * bw) / 2;
    const int bh = juce::jmax (getHeight() - 2, 0);

    for (int k = 0; k < getNumButtons(); ++k)
        getButton (k).setBounds (x0 + k * bw, 1, bw, bh);
}
