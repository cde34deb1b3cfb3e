#include "gui/kit/KwKnobValueText.h"

const juce::StringArray& syncRateNames()
{
    static const juce::StringArray names { "16/1", "8/1", "4/1", "2/1D", "4/1T", "2/1", "1/1D", "2/1T", "1/1",
                                           "1/2D", "1/1T", "1/2", "1/4D", "1/2T", "1/4", "1/8D", "1/4T", "1/8",
                                           "1/16D", "1/8T", "1/16", "1/32D", "1/16T", "1/32", "1/64D", "1/32T", "1/64" };
    return names;
}

juce::String syncRateTextForValue (double value)
{
    const double scaled = value * 26.9999;

    // Negative, too large and NaN values name no rate rather than reading past the table
    // (a small negative value would otherwise truncate to index 0).
    if (! (value >= 0.0 && scaled < 27.0))
        return {};

    const int index = (int) scaled;
    return juce::isPositiveAndBelow (index, syncRateNames().size()) ? syncRateNames()[index] : juce::String();
}
