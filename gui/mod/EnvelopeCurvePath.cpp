/*
 * Appends the envelope curve to a path node by node. A curve node's quadratic ends midway to a
 * following curve node, so curve A, curve B, break C gives A to the midpoint of AB, then B to C.
 */
#include "gui/mod/EnvelopeCurvePath.h"

void EnvelopeCurvePath::addThrough (juce::Path& path, const juce::Array<Node>& nodes, juce::Point<float> afterLast)
{
    for (int i = 0; i < nodes.size(); ++i)
    {
        const auto& node = nodes.getReference (i);
        if (node.isBreak)
        {
            path.lineTo (node.x, node.y);
            continue;
        }

        auto end = afterLast;
        if (i + 1 < nodes.size())
        {
            const auto& next = nodes.getReference (i + 1);
            end = next.isBreak ? juce::Point<float> (next.x, next.y)
                               : juce::Point<float> ((node.x + next.x) * 0.5f, (node.y + next.y) * 0.5f);
        }

        path.quadraticTo (node.x, node.y, end.x, end.y);
    }
}
