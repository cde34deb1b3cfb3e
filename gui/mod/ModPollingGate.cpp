/*
 * Walks up the parent chain to decide visibility, then starts or stops a MultiTimer to match.
 */
#include "gui/mod/ModPollingGate.h"

bool ModPollingGate::isOnScreen (const juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
    {
        // Reaching an editor ends the walk as on screen, so the editor's own visibility and its
        // parents are never checked.
        if (dynamic_cast<const juce::AudioProcessorEditor*> (c) != nullptr)
            return true;

        if (! c->isVisible())
            return false;
    }

    // A chain that ends without an editor is off screen.
    return false;
}

void ModPollingGate::update (juce::MultiTimer& timer, int timerId, int intervalMs, const juce::Component& component)
{
    if (! isOnScreen (component))
        timer.stopTimer (timerId);
    else if (! timer.isTimerRunning (timerId))
        timer.startTimer (timerId, intervalMs);
}
