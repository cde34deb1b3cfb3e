/*
 * Builds the fixed outline paths in the design box: corner-bracket frames from one helper at three
 * arm sizes, and a triangle pointing down.
 */
#include "gui/kit/KwKnobPathSet.h"

namespace
{
    // Four open brackets in the corners of the 100-unit box, arms ax wide and ay high.
    juce::Path cornerBrackets (float ax, float ay)
    {
        juce::Path p;
        // Each subpath is an open L from the side to the corner and then along the edge, so
        // stroking gives four brackets and no closed frame.
        p.startNewSubPath (0.0f, ay);           p.lineTo (0.0f, 0.0f);     p.lineTo (ax, 0.0f);
        p.startNewSubPath (0.0f, 100.0f - ay);  p.lineTo (0.0f, 100.0f);   p.lineTo (ax, 100.0f);
        p.startNewSubPath (100.0f, ay);         p.lineTo (100.0f, 0.0f);   p.lineTo (100.0f - ax, 0.0f);
        p.startNewSubPath (100.0f, 100.0f - ay); p.lineTo (100.0f, 100.0f); p.lineTo (100.0f - ax, 100.0f);
        return p;
    }
}

void KwKnobPathSet::buildPaths()
{
    cornerMarksShort = cornerBrackets (10.0f, 10.0f);
    cornerMarksLong = cornerBrackets (20.0f, 20.0f);
    spareMarks.clear();
    cornerMarksWide = cornerBrackets (15.0f, 10.0f);

    centreTriangle.clear();
    centreTriangle.startNewSubPath (0.0f, 0.0f);
    centreTriangle.lineTo (120.0f, 0.0f);
    centreTriangle.lineTo (60.0f, 100.0f);
    centreTriangle.closeSubPath();
}
