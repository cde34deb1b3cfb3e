/*
 * Moves a dragged curve point so its centre, half its height from its corner, stays inside the
 * limits, with start and end points pinned to the side edges.
 */
#include "gui/midifx/MyConstrainer.h"

void MyConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>&, const juce::Rectangle<int>& limits,
                                 bool, bool, bool, bool)
{
    if (bounds.getWidth() < 1 || bounds.getHeight() < 1)
        return;

    const int half = (int) (0.5f * (float) bounds.getHeight());
    int x = juce::jlimit (limits.getX() - half, limits.getRight() - half, bounds.getX());

    if (pointRole == 0)
        x = limits.getX() - half;
    else if (pointRole == 1)
        x = limits.getWidth() < half ? limits.getX() : limits.getRight() - half;

    const int y = juce::jlimit (limits.getY() - half, limits.getBottom() - half, bounds.getY());
    bounds.setPosition (x, y);
}
