/*
 * Extends one Path point by point, clearing it whenever the index wraps or a restart is pending.
 */
#include "gui/mod/ModRunningTrace.h"

void ModRunningTrace::addValue (float value, juce::Rectangle<float> area)
{
    // The index is advanced before use; past last, or on a pending restart, it returns to 0 and
    // the path starts over.
    if (++pointIndex > last || restartPending)
    {
        pointIndex = 0;
        restartPending = false;
        startNewSegment = true;
        path.clear();
    }

    float fromTop = 1.0f - value;
    if (std::isnan (fromTop))
        fromTop = 0.0f;

    // Each step moves x by width / steps, e.g. 100 steps, index 50, 200 wide gives left + 100.
    lastPoint = { area.getX() + area.getWidth() * (float) pointIndex / (float) steps,
                  area.getY() + area.getHeight() * fromTop };

    if (std::exchange (startNewSegment, false))
        path.startNewSubPath (lastPoint);
    else
        path.lineTo (lastPoint);
}
