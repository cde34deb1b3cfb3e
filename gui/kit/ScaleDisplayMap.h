#pragma once

#include <array>

// The scale that pitch knobs name their notes after: a copy of what the first switched-on
// scale unit of the effects rack applies, kept by the main panel. The identity map with no
// root shift names every pitch as it is.
struct ScaleDisplayMap
{
    bool rootShift = false;
    int root = 0;                                  // pitch class of the scale's root, 0..11
    std::array<int, 12> map { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };   // per pitch class, -1..12
};
