/*
 * Converts between the rack order text and a list of entries. read walks the engine's tokens,
 * takes each token's type and minimised flag, and keeps only the first entry of each type; write
 * builds the "MIDIFX:" text from the entries in order.
 */
#include "gui/midifx/MidiFxRackOrderText.h"

#include "engine/midifx/RackOrder.h"

#include <algorithm>

std::vector<MidiFxRackOrderText::Entry> MidiFxRackOrderText::read (const juce::String& text)
{
    std::vector<Entry> entries;

    RackOrder::visitTokens (text, [&entries] (const juce::String& token)
    {
        const int number = RackOrder::leadingNumberOfToken (token);
        Entry entry;
        entry.typeIndex = RackOrder::effectIndexOfToken (token);
        // The last decimal digit of the number: 41 gives 1 (minimised), 40 gives 0.
        entry.minimised = number - 10 * (number / 10) >= 1;

        const bool seen = std::any_of (entries.begin(), entries.end(),
                                       [&entry] (const Entry& e) { return e.typeIndex == entry.typeIndex; });
        if (! seen)
            entries.push_back (entry);
    });

    return entries;
}

juce::String MidiFxRackOrderText::write (const std::vector<Entry>& entries)
{
    if (entries.empty())
        return {};

    juce::StringArray tokens;
    for (const auto& entry : entries)
        tokens.add (juce::String (entry.typeIndex + 1) + (entry.minimised ? "1" : "0"));

    return "MIDIFX:" + tokens.joinIntoString (" ");
}
