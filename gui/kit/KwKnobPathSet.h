#pragma once

#include <juce_graphics/juce_graphics.h>

// The outline shapes that the knob faces and modulation slots draw, in a 100 x 100 design
// box (the triangle is 120 wide). Holders build one set in their constructor and only fit
// copies of its paths to their targets; the set itself never changes.
class KwKnobPathSet
{
public:
    KwKnobPathSet() { buildPaths(); }

    void buildPaths();

    // Hover frames: four open corner brackets (arms 10, 20, and 15 wide by 10 high).
    juce::Path cornerMarksShort;
    juce::Path cornerMarksLong;
    juce::Path spareMarks;
    juce::Path cornerMarksWide;
    // The centre-detent marker above 12 o'clock: a closed triangle pointing down.
    juce::Path centreTriangle;
};
