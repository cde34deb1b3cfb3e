/*
 * Builds the two-button selector, whose lower label setLowerText can change, and marks the
 * buttons' shared edges as connected. It stacks them inside a one-pixel border:
 * StepColumnLayout::share at 0.5 sizes the upper one, and the lower one takes the rest.
 */
#include "gui/seq/GlobalStepButton.h"
#include "gui/seq/StepColumnLayout.h"

GlobalStepButton::GlobalStepButton() : KwSelectorStrip ("Global/Step", Follow::onPoll)
{
    useButtonLook<KwCLAF_SeqDirButton>();
    const auto colours = selectorColours (KwColourPalette::panelFill);
    const int edges[] = { juce::Button::ConnectedOnBottom, juce::Button::ConnectedOnTop };
    const char* texts[] = { "Global", "Step" };

    for (int i = 0; i < 2; ++i)
    {
        auto& b = addButton (std::make_unique<juce::TextButton>(), texts[i], {}, colours);
        b.setConnectedEdges (edges[i]);
        b.getProperties().set ("fontsizefactor", 0.77);
    }
}

void GlobalStepButton::setLowerText (const juce::String& text)
{
    getButton (1).setButtonText (text);
}

void GlobalStepButton::resized()
{
    // Below 3 px either way both inner sizes are 0, so neither button gets a negative size.
    const bool roomy = getWidth() >= 3 && getHeight() >= 3;
    const int iW = roomy ? getWidth() - 2 : 0, iH = roomy ? getHeight() - 2 : 0;
    const int bh = juce::jmin (iH, StepColumnLayout::share (iH, 0.5f));
    getButton (0).setBounds (1, 1, iW, bh);
    getButton (1).setBounds (1, 1 + bh, iW, iH - bh);
}
