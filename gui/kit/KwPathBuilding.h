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
}
