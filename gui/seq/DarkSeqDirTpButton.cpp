/*
 * Builds a three-button selector that serves either a row's running direction or its octave: the
 * constructor creates the buttons with the direction texts, setDirectionMode relabels them and
 * sets their tooltips, and layoutButtons places the three side by side, centred in the button
 * area.
 */
#include "gui/seq/DarkSeqDirTpButton.h"
#include "gui/seq/StepColumnLayout.h"

namespace
{
    const juce::StringArray directionTexts { ">", "<", "?" };
    const juce::StringArray octaveTexts { "-1", "0", "+1" };
    const char* const directionTooltip = "Changes the running direction";
    const char* const octaveTooltip = "Sets the row octave +/- 1octave";
}

DarkSeqDirTpButton::DarkSeqDirTpButton() : SeqDirSelectorBase (0.28f, true)
{
    using B = juce::Button;
    // These edges join the three buttons into one bar: the first joins only on its right, the
    // middle on both sides, the last only on its left.
    const int edges[] = { B::ConnectedOnRight, B::ConnectedOnLeft | B::ConnectedOnRight, B::ConnectedOnLeft };
    addChoices (directionTexts, directionTooltip, edges);
}

void DarkSeqDirTpButton::setDirectionMode (bool directions)
{
    directionMode = directions;
    const auto& texts = directions ? directionTexts : octaveTexts;

    for (int i = 0; i < getNumButtons(); ++i)
    {
        auto& b = getButton (i);

        // Text is only set when it differs, so switching to the mode already shown leaves the
        // labels untouched.
        if (b.getButtonText() != texts[i])
            b.setButtonText (texts[i]);

        b.setTooltip (directions ? directionTooltip : octaveTooltip);
    }
}

void DarkSeqDirTpButton::layoutButtons()
{
    using StepColumnLayout::share;
    const int A = buttonAreaWidth(), iH = innerHeight();
    const int bw = juce::jmax (0, share (A, 0.328f));
    // Centres the three equal buttons: if A is 100 and bw comes out 32, x0 = 1 + (100 - 96) / 2 =
    // 3, so they span 3..99.
    const int x0 = 1 + (A - 3 * bw) / 2;

    for (int i = 0; i < 3; ++i)
        buttonRects.add ({ x0 + i * bw, 1, bw, iH });
}
