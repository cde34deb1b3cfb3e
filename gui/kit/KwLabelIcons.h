#pragma once

#include <juce_graphics/juce_graphics.h>

// The vector icons that labels draw instead of text. Every call builds a fresh path, so a
// caller may scale its copy freely.
namespace KwLabelIcons
{
    // A disc with a slanted lower-case i cut out of it (the cut-outs wind the other way).
    juce::Path information();
    // Two 16 x 4 bars with round ends, 7 units apart.
    juce::Path equalsBars();
    // A question mark: a hook and a separate round dot in a 512-unit box.
    juce::Path questionMark();
    // Four arrows in the corners of a 40.5-unit square, each pointing at the centre.
    juce::Path cornersIn();
}
