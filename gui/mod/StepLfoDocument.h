#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The document that carries a whole step-LFO pattern, in preset files (root "tindle3")
// and on the clipboard (root "steplfo"): five children, one per part of the page, each
// written and read by the part that owns it. Everything read from such a document comes
// from outside, so it is taken only through these checks.
namespace StepLfoDocument
{
    constexpr int numSteps = 16;
    constexpr int numChildren = 5;

    extern const char* const fileRoot;
    extern const char* const clipboardRoot;
    extern const char* const presetNameAttribute;

    // The children in document order: wave/amp row, lock row, rate row, on/off row and
    // control strip.
    extern const char* const childTypes[numChildren];

    // Whether the tree is a step-LFO document: either root type, and every child it has
    // at the first five positions of the type that belongs there. A document with fewer
    // children is one; anything else (foreign XML) is not.
    bool isDocument (const juce::ValueTree& tree);
}
