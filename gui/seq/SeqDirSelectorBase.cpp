/*
 * Shared base of the direction-style selectors. Subclasses add their buttons with addChoices and
 * fill buttonRects in layoutButtons. resized splits the inner area into the button area and the
 * slot area, lets the subclass lay out its buttons, then places every button and the slot pair.
 */
#include "gui/seq/SeqDirSelectorBase.h"
#include "gui/seq/StepColumnLayout.h"

SeqDirSelectorBase::SeqDirSelectorBase (float share, bool slotsSideBySide)
    : KwSelectorStrip ("Seq Dir", Follow::onPoll), modPair (slotsSideBySide), pairShare (share)
{
    useButtonLook<KwCLAF_SeqDirButton>();
    addAndMakeVisible (modPair);
    modPair.setPairColour (palette->forMode (KwColourPalette::panelFill, colourMode));
    modPair.setSlotOutlineColour ((*palette)[KwColourPalette::seqDirButton]);
}

void SeqDirSelectorBase::addChoices (const juce::StringArray& texts, const juce::String& tooltip, const int* connectedEdges)
{
    const auto colours = selectorColours (KwColourPalette::panelFill);

    // connectedEdges needs at least as many entries as there are texts.
    for (int i = 0; i < texts.size(); ++i)
        addButton (std::make_unique<juce::TextButton>(), texts[i], tooltip, colours).setConnectedEdges (connectedEdges[i]);
}

void SeqDirSelectorBase::attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // The buttons bind only when the parameter exists; the slots are attached either way.
    if (state.getParameter (parameterId) != nullptr)
        KwSelectorStrip::attachParameters (state, parameterId);

    modPair.attach (state, parameterId);
}

int SeqDirSelectorBase::innerWidth() const
{
    // Both sizes are 0 when either side is below 3 pixels, so a tiny widget lays out nothing.
    return getWidth() >= 3 && getHeight() >= 3 ? getWidth() - 2 : 0;
}

int SeqDirSelectorBase::innerHeight() const
{
    return getWidth() >= 3 && getHeight() >= 3 ? getHeight() - 2 : 0;
}

int SeqDirSelectorBase::buttonAreaWidth() const
{
    const int iW = innerWidth();
    // The jmin keeps the slot share within iW, so the button area never goes negative.
    return iW - juce::jmin (iW, StepColumnLayout::share (iW, pairShare));
}

void SeqDirSelectorBase::resized()
{
    using StepColumnLayout::share;
    const int iW = innerWidth(), iH = innerHeight();
    const int A = buttonAreaWidth();
    const int P = iW - A;
    const int f = juce::jmin (P, share (P, 0.1f));
    const int l = share (iH, 0.03f);
    pairArea = { 1 + A + f + l, 2, juce::jmax (0, P - f - 2 * l), juce::jmax (0, iH - 2) };

    buttonRects.clear();
    layoutButtons();

    for (int i = 0; i < getNumButtons(); ++i)
        getButton (i).setBounds (i < buttonRects.size() ? buttonRects[i] : juce::Rectangle<int>());

    modPair.setBounds (pairArea);
}
