/*
 * Keeps track of hover and painting across the row's buttons. Move, enter and exit keep one button
 * at most in the over state. A press toggles the button under the pointer and records its new
 * state. Each drag event writes that state to a newly entered button.
 */
#include "gui/seq/StepToggleRow.h"

juce::TextButton* StepToggleRow::findButtonAt (juce::Point<int> p) const
{
    for (auto* button : toggleButtons)
        if (button->getBounds().contains (p))
            return button;

    return nullptr;
}

juce::TextButton* StepToggleRow::usableButtonAt (juce::Point<int> p) const
{
    auto* button = findButtonAt (p);
    // A disabled button counts as no button for hovering, pressing and dragging.
    return button != nullptr && button->isEnabled() ? button : nullptr;
}

void StepToggleRow::setVisualState (juce::Button* button, juce::Button::ButtonState state)
{
    if (button != nullptr && button->getState() != state)
        button->setState (state);
}

void StepToggleRow::mouseMove (const juce::MouseEvent& e)
{
    // The previous hover is cleared first, so two buttons never show the over state together.
    setVisualState (hoverButton, juce::Button::buttonNormal);
    hoverButton = usableButtonAt (e.getPosition());
    setVisualState (hoverButton, juce::Button::buttonOver);
}

void StepToggleRow::mouseEnter (const juce::MouseEvent& e)
{
    hoverButton = usableButtonAt (e.getPosition());

    if (hoverButton == nullptr)
        return;

    setVisualState (hoverButton, juce::Button::buttonOver);
    hoverButton->repaint();
}

void StepToggleRow::mouseExit (const juce::MouseEvent&)
{
    setVisualState (hoverButton, juce::Button::buttonNormal);
    hoverButton = nullptr;
}

void StepToggleRow::mouseDown (const juce::MouseEvent& e)
{
    hoverButton = usableButtonAt (e.getPosition());
    dragPaints = hoverButton != nullptr;

    if (hoverButton == nullptr)
        return;

    // With sync notification the button's listeners run before paintState reads the new state.
    hoverButton->setToggleState (! hoverButton->getToggleState(), juce::sendNotificationSync);
    paintState = hoverButton->getToggleState();
}

void StepToggleRow::mouseDrag (const juce::MouseEvent& e)
{
    auto* entered = usableButtonAt ({ e.x, dragRowY });
    setVisualState (hoverButton, juce::Button::buttonNormal);

    // The button the pointer is already on is not rewritten. This keeps the pressed button from
    // being set again on every drag event inside it.
    if (dragPaints && entered != nullptr && entered != hoverButton)
        entered->setToggleState (paintState, juce::sendNotificationSync);

    hoverButton = entered;
}

void StepToggleRow::mouseUp (const juce::MouseEvent&)
{
    // Painting ends here. The next move or press looks up the button under the pointer again.
    hoverButton = nullptr;
    dragPaints = false;
}
