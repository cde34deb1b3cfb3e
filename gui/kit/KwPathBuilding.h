#pragma once

#include <juce_graphics/juce_graphics.h>

namespace KwPathBuilding
{
    // A run of straight lines through the points, closed back to the first when asked.
    inline juce::Path polyline (std::initializer_list<juce::Point<float>> points, bool closed = false)
    {
        juce::Path p;
        bool first = true;

        for (auto pt : points)
        {
            if (first) p.startNewSubPath (pt);
            else       p.lineTo (pt);
            first = false;
        }

        if (closed)
            p.closeSubPath();

        return p;
    }

    // A circle as four cubic quarter arcs from its top, counter-clockwise on screen: the
    // opposite turn of juce::Path::addEllipse, so under non-zero winding it cuts a hole in
    // an ellipse added the framework's way (and vice versa).
    inline void addCircleCounterClockwise (juce::Path& p, float cx, float cy, float r)
    {
        const float k = r * 0.5522847f;
        p.startNewSubPath (cx, cy - r);
        p.cubicTo (cx - k, cy - r, cx - r, cy - k, cx - r, cy);
        p.cubicTo (cx - r, cy + k, cx - k, cy + r, cx, cy + r);
        p.cubicTo (cx + k, cy + r, cx + r, cy + k, cx + r, cy);
        p.cubicTo (cx + r, cy - k, cx + k, cy - r, cx, cy - r);
        p.closeSubPath();
    }
}
