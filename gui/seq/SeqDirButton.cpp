/*
 * Builds the six-button direction selector. The buttons join into a block of three columns and two
 * rows, and layoutButtons gives them equal cells centred in the area left of the slots.
 */
#include "gui/seq/SeqDirButton.h"
#include "gui/seq/StepColumnLayout.h"

SeqDirButton::SeqDirButton() : SeqDirSelectorBase (0.18f, false)
{
    using B = juce::Button;
    // There is one entry per button, in the same order: the top row joins downwards and the bottom
    // row upwards, and the outer columns stay open on their outer side.
    const int edges[] = { B::ConnectedOnRight | B::ConnectedOnBottom,
                          B::ConnectedOnLeft | B::ConnectedOnRight | B::ConnectedOnBottom,
                          B::ConnectedOnLeft | B::ConnectedOnBottom,
                          B::ConnectedOnRight | B::ConnectedOnTop,
                          B::ConnectedOnLeft | B::ConnectedOnRight | B::ConnectedOnTop,
                          B::ConnectedOnLeft | B::ConnectedOnTop };

    addChoices ({ ">", "<", "><1", "><2", "R1", "R2" }, "Direction: Sets the running direction", edges);
}

void SeqDirButton::layoutButtons()
{
    using StepColumnLayout::share;
    const int A = buttonAreaWidth(), iH = innerHeight();
    const int bw = juce::jmax (0, share (A, 0.328f));
    const int bh = juce::jmax (0, share (iH, 0.48f));
    // Centres the cells: the space left over after three (or two) cells is split evenly on both
    // sides, plus 1 for the border.
    const int x0 = 1 + (A - 3 * share (A, 0.328f)) / 2;
    const int y0 = 1 + (iH - 2 * share (iH, 0.48f)) / 2;

    for (int i = 0; i < 6; ++i)
        buttonRects.add ({ x0 + (i % 3) * bw, y0 + (i / 3) * bh, bw, bh });
}
