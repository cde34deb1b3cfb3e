/*
 * Reads an effect order from text tokens and packs it into one 64-bit word, a nibble for the count
 * and one per entry. Tokens become effect indices through their leading number, and a repeated
 * index keeps only its first position. unpack clamps every nibble, so any word decodes to indices
 * in range.
 */
#include "engine/midifx/RackOrder.h"

namespace
{
// The count and each index take one hex nibble, so both stay within 0..15.
constexpr int bitsPerEntry = 4;
} // namespace

int RackOrder::leadingNumberOfToken (const juce::String& token) noexcept
{
    auto text = token.getCharPointer().findEndOfWhitespace();
    const bool negative = *text == '-';
    if (negative || *text == '+')
        ++text;

    int64_t value = 0;
    // Capping at 1,000,000 keeps long digit runs from overflowing; a token with no digits gives 0.
    while (text.isDigit())
        value = juce::jmin<int64_t> (value * 10 + (int64_t) (text.getAndAdvance() - '0'), 1000000);

    return (int) (negative ? -value : value);
}

int RackOrder::effectIndexOfToken (const juce::String& token) noexcept
{
    // The tens pick the effect: 30 gives 2, 35 gives 2, and 5 gives -1, clamped to 0.
    return juce::jlimit (0, numEffects - 1, leadingNumberOfToken (token) / 10 - 1);
}

RackOrder RackOrder::parse (const juce::String& text)
{
    RackOrder order;

    visitTokens (text, [&order] (const juce::String& token)
    {
        const auto index = (int8_t) effectIndexOfToken (token);
        const auto end = order.indices.begin() + order.count;
        // Example: "20 30 20" keeps 1 then 2. Kept indices are distinct and lie in
        // 0..numEffects-1, so count reaches at most numEffects.
        if (std::find (order.indices.begin(), end, index) == end)
            order.indices[(size_t) order.count++] = index;
    });

    return order;
}

uint64_t RackOrder::pack() const noexcept
{
    uint64_t packed = (uint64_t) count;
    // Example: count 2 with indices 1 and 2 packs to 0x212.
    for (int i = 0; i < count; ++i)
        packed |= (uint64_t) (indices[(size_t) i] & 0xF) << (bitsPerEntry * (i + 1));
    return packed;
}

RackOrder RackOrder::unpack (uint64_t packed) noexcept
{
    RackOrder order;
    // Count and entries are clamped; duplicates are not removed here.
    order.count = juce::jlimit (0, numEffects, (int) (packed & 0xF));
    for (int i = 0; i < order.count; ++i)
        order.indices[(size_t) i] = (int8_t) juce::jlimit (0, numEffects - 1, (int) ((packed >> (bitsPerEntry * (i + 1))) & 0xF));
    return order;
}
