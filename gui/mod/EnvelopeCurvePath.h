#pragma once

#include <juce_graphics/juce_graphics.h>

// The curve that break points and curve points describe, shared by the envelope editors:
// the curve runs through every break point (with a corner there), while a curve point
// bends it towards itself without being reached. A run of curve points gives one smooth
// curve through the midpoints between neighbouring curve points.
namespace EnvelopeCurvePath
{
    struct Node
    {
        float x = 0.0f, y = 0.0f;
        bool isBreak = true;
    };

    // Continues `path` (which must have a current position) through the nodes in order: a
    // break node is reached by a straight line; a curve node adds a quadratic piece with
    // itself as control point, ending at the next node when that is a break node, else
    // midway to it, and at `afterLast` when it is the last node.
    void addThrough (juce::Path& path, const juce::Array<Node>& nodes, juce::Point<float> afterLast);
}
