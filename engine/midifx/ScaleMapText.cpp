/*
 * Reads and writes the scale-map line. parse walks the text with one character pointer: readToken
 * moves it past a token and parse moves it past one separator, so the line is read in a single
 * pass.
 */
#include "engine/midifx/ScaleMapText.h"

namespace
{
bool isSeparator (juce::juce_wchar c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// A token's value: optional sign, then digits up to the first other character.
// Long digit runs saturate instead of overflowing.
int readToken (juce::String::CharPointerType& p)
{
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');

    // Saturating at 1000 keeps the running value far from overflow on long digit runs. The clamp
    // below then brings it into -1..12, so "-7" reads -1 and "99999999999" reads 12.
    juce::int64 value = 0;
    while (*p >= '0' && *p <= '9')
        value = juce::jmin ((juce::int64) 1000, value * 10 + (p.getAndAdvance() - '0'));

    // Skips the rest of a token such as "5x", leaving p on its separator or at the end.
    while (! p.isEmpty() && ! isSeparator (*p))
        ++p;

    return (int) juce::jlimit ((juce::int64) ScaleMapText::lowest, (juce::int64) ScaleMapText::highest,
                               negative ? -value : value);
}
} // namespace

ScaleMapText::Map ScaleMapText::identity()
{
    Map map {};
    for (int i = 0; i < size; ++i)
        map[(size_t) i] = i;
    return map;
}

ScaleMapText::Map ScaleMapText::parse (const juce::String& text, Map map)
{
    if (text.length() <= prefixLength)
        return map;

    auto p = text.getCharPointer();
    for (int i = 0; i < prefixLength; ++i)
        ++p;

    for (int column = 0; column < size; ++column)
    {
        map[(size_t) column] = readToken (p);
        if (p.isEmpty())
            break;
        ++p; // the separator that ended the token
    }

    return map;
}

juce::String ScaleMapText::write (const Map& map)
{
    juce::StringArray entries;
    for (auto entry : map)
        entries.add (juce::String (juce::jlimit (lowest, highest, entry)));
    return "SCALE:" + entries.joinIntoString (" ");
}
