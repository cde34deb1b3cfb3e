/*
 * A label fed by a timer that starts only when the main mouse source can hover; each tick asks
 * getTipFor for the tooltip of the component under the mouse and shows it.
 */
#include "gui/kit/TooltipComponent.h"

TooltipComponent::TooltipComponent()
    : juce::Label ("tooltip", {})
{
    if (juce::Desktop::getInstance().getMainMouseSource().canHover())
        startTimer (pollIntervalMs);
}

TooltipComponent::~TooltipComponent()
{
    stopTimer();
}

juce::String TooltipComponent::getTipFor (juce::Component* component)
{
    // Only a TooltipClient not blocked by a modal component gives a tip; anything else, null
    // included, gives an empty string.
    if (auto* client = dynamic_cast<juce::TooltipClient*> (component))
        if (! component->isCurrentlyBlockedByAnotherModalComponent())
            return client->getTooltip();

    return {};
}

void TooltipComponent::refreshFromMouse()
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    // A main source that is not a mouse yields no component, so the label is emptied.
    auto* under = source.isMouse() ? source.getComponentUnderMouse() : nullptr;

    setText (getTipFor (under), juce::dontSendNotification);
}
