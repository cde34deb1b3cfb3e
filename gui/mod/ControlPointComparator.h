#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Orders the points of an envelope editor from left to right by the horizontal centre of
// their bounds. Sorted with the order of equal items retained, points sharing a centre
// keep the order they had, so the order is total and follows the stored one.
struct ControlPointComparator
{
    static int centreX (const juce::Component* point) noexcept { return point->getX() + point->getWidth() / 2; }

    static int compareElements (const juce::Component* a, const juce::Component* b) noexcept
    {
        const int ax = centreX (a), bx = centreX (b);
        return ax < bx ? -1 : (bx < ax ? 1 : 0);
    }
};
