#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The rack order text as the rack reads and writes it: "MIDIFX:" and one token
// per unit, the tens the type index + 1, the last digit 1 for a minimised unit.
// It is read with the effects engine's own token rules, and like the engine the
// rack keeps a repeated type at its first place only, so what the rack shows is
// what the engine plays.
class MidiFxRackOrderText
{
public:
    struct Entry
    {
        int typeIndex = 0;
        bool minimised = false;

        bool operator== (const Entry& other) const noexcept
        {
            return typeIndex == other.typeIndex && minimised == other.minimised;
        }
    };

    // The units a text names, in order. The empty text, and one of seven
    // characters or fewer, name none.
    static std::vector<Entry> read (const juce::String& text);

    // The text of a rack; the empty text for a rack without units.
    static juce::String write (const std::vector<Entry>& entries);
};
