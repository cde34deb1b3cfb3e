#include "engine/midifx/RackOrder.h"

namespace
{
constexpr int prefixLength = 7; // "MIDIFX:"
constexpr int bitsPerEntry = 4;
} // namespace

int RackOrder::effectIndexOfToken (const juce::String& token) noexcept
{
    // An optional minus sign and the leading digits; anything else reads as 0. The
    // value is held far below overflow, which no effect index comes near anyway.
    auto text = token.getCharPointer();
    const bool negative = *text == '-';
    if (negative)
        ++text;

    int64_t value = 0;
    while (text.isDigit())
    {
        value = juce::jmin<int64_t> (value * 10 + (int64_t) (text.getAndAdvance() - '0'), 1000000);
    }

    if (negative)
        value = -value;

    return (int) juce::jlimit<int64_t> (0, numEffects - 1, value / 10 - 1);
}

RackOrder RackOrder::parse (const juce::String& text)
{
    RackOrder order;
    const auto body = text.substring (prefixLength);
    if (body.isEmpty())
        return order;

    juce::StringArray tokens;
    tokens.addTokens (body, " \n\r\t", {});

    for (const auto& token : tokens)
    {
        const auto index = (int8_t) effectIndexOfToken (token);
        const auto end = order.indices.begin() + order.count;
        if (std::find (order.indices.begin(), end, index) == end)
            order.indices[(size_t) order.count++] = index;
    }

    return order;
}

uint64_t RackOrder::pack() const noexcept
{
    uint64_t packed = (uint64_t) count;
    for (int i = 0; i < count; ++i)
        packed |= (uint64_t) (indices[(size_t) i] & 0xF) << (bitsPerEntry * (i + 1));
    return packed;
}

RackOrder RackOrder::unpack (uint64_t packed) noexcept
{
    RackOrder order;
    order.count = juce::jlimit (0, numEffects, (int) (packed & 0xF));
    for (int i = 0; i < order.count; ++i)
        order.indices[(size_t) i] = (int8_t) juce::jlimit (0, numEffects - 1, (int) ((packed >> (bitsPerEntry * (i + 1))) & 0xF));
    return order;
}
