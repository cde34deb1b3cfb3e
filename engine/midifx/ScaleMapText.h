#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The scale map as one line of text: "SCALE:" and twelve entries, one per column
// (semitones above the root), each the output note 0..12 or -1 for none, joined by
// single spaces. The one reader and writer of that text.
struct ScaleMapText
{
    static constexpr int size = 12;
    static constexpr int prefixLength = 6; // "SCALE:", skipped without being compared
    static constexpr int lowest = -1, highest = 12;
    using Map = std::array<int, size>;

    static Map identity();

    // Reads a text over `map`: each separator (space, newline, carriage return, tab)
    // ends a token, so two in a row give an empty token that reads as 0; a token
    // reads its optional sign and leading digits (none read as 0); values are
    // clamped to -1..12. Only the first twelve tokens count, and columns without a
    // token keep their value. The text is walked once, however long it is.
    static Map parse (const juce::String& text, Map map);

    // The entries, each clamped to -1..12, as the text above.
    static juce::String write (const Map& map);
};
