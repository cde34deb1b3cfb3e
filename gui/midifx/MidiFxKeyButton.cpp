/*
 * Paints a keyboard key as a toggle button. The frame colour fills the whole key, then a rounded
 * face in the on or off colour is drawn over it and darkened while hovered. setKeyColour swaps one
 * of the three colours and repaints.
 */
#include "gui/midifx/MidiFxKeyButton.h"

MidiFxKeyButton::MidiFxKeyButton (juce::Colour offColourToUse, juce::Colour onColourToUse)
    : offColour (offColourToUse), onColour (onColourToUse)
{
}

void MidiFxKeyButton::setKeyColour (int which, juce::Colour colour)
{
    switch (which)
    {
        case 0: offColour = colour; break;
        case 1: onColour = colour; break;
        case 2: frameColour = colour; break;
        default: return;
    }
    repaint();
}

void MidiFxKeyButton::paintButton (juce::Graphics& g, bool, bool)
{
    g.fillAll (frameColour);

    // Black keys inset the face by one pixel so the frame shows as an outline; white keys fill
    // edge to edge.
    const int inset = isWhiteKey ? 0 : 1;
    const juce::Rectangle<float> body ((float) inset, (float) inset, (float) juce::jmax (getWidth() - 2 * inset, 0),
                                       (float) juce::jmax (getHeight() - 2 * inset, 0));
    auto face = getToggleState() ? onColour : offColour;
    if (isMouseOver (false))
        face = face.darker (0.18f);
    g.setColour (face);
    g.fillRoundedRectangle (body, 1.0f);

    // The lighter top uses the plain off colour, so hovering does not darken the upper three
    // quarters.
    if (shadeBlackTop && ! isWhiteKey && ! getToggleState())
    {
        g.setColour (offColour.brighter (0.15f));
        g.fillRect (body.withHeight (juce::jmax (0.75f * body.getHeight(), 0.0f)));
    }
}
