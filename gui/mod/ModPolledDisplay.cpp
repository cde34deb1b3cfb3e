/*
 * Starts and stops the poll timer through ModPollingGate as visibility or parents change; each
 * tick polls only while still on screen.
 */
#include "gui/mod/ModPolledDisplay.h"
#include "gui/mod/ModPollingGate.h"

ModPolledDisplay::~ModPolledDisplay()
{
    stopTimer (pollTimer);
}

void ModPolledDisplay::updatePolling()
{
    ModPollingGate::update (*this, pollTimer, pollIntervalMs, *this);
}

void ModPolledDisplay::visibilityChanged()
{
    updatePolling();
}

void ModPolledDisplay::parentHierarchyChanged()
{
    updatePolling();
}

void ModPolledDisplay::timerCallback (int timerId)
{
    if (timerId != pollTimer)
        return;

    // A tick that finds the display hidden stops the timer instead of polling.
    if (! ModPollingGate::isOnScreen (*this))
    {
        stopTimer (pollTimer);
        return;
    }

    poll();
}
