/*
 * Builds a control made only of two modulation slots. Both slots are shown on the panel fill,
 * attach binds them to the parameter's first and second companions, and resized places them with
 * KwModSlotLayout::pair, side by side or stacked as fixed at construction.
 */
#include "gui/kit/KwPairOfModKnobs.h"
#include "gui/kit/KwModSlotLayout.h"

KwPairOfModKnobs::KwPairOfModKnobs (bool sideBySideIn) : sideBySide (sideBySideIn)
{
    for (int i = 0; i < 2; ++i)
    {
        addAndMakeVisible (slots[i]);
        slots[i].slotIndex = i;
        slots[i].setSlotColour (palette->forMode (KwColourPalette::panelFill, colourMode));
    }

    setOpaque (true);
}

void KwPairOfModKnobs::attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // Only the companions are bound here; nothing in this class binds the parameter itself.
    slots[0].attachCompanions (state, parameterId, 1);
    slots[1].attachCompanions (state, parameterId, 2);
}

void KwPairOfModKnobs::setPairColour (juce::Colour colour)
{
    backgroundColour = colour;

    for (auto& slot : slots)
        slot.setSlotColour (colour);

    repaint();
}

void KwPairOfModKnobs::setSlotOutlineColour (juce::Colour colour)
{
    for (auto& slot : slots)
        slot.setOutlineColour (colour);

    // Unlike the other controls' outline setters, this one also repaints the pair.
    repaint();
}

void KwPairOfModKnobs::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void KwPairOfModKnobs::updateLayout()
{
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
    slotAreas.clear();

    const auto pair = KwModSlotLayout::pair (getWidth(), getHeight(), sideBySide);

    if (! pair.first.isEmpty())  slotAreas.add (pair.first);
    if (! pair.second.isEmpty()) slotAreas.add (pair.second);
}

void KwPairOfModKnobs::resized()
{
    updateLayout();

    // A slot without an area gets empty bounds and is not shown.
    for (int i = 0; i < 2; ++i)
        slots[i].setBounds (i < slotAreas.size() ? slotAreas[i] : juce::Rectangle<int>());
}
