#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps a dragged curve point's centre inside the curve editor: the start point's centre
// stays on the left edge and the end point's on the right edge (both move only up and
// down); an inner point moves freely inside the field.
class MyConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                      bool isStretchingBottom, bool isStretchingRight) override;

    int pointRole = 2;   // 0 start point, 1 end point, 2 inner point
};
