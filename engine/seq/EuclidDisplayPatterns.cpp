/*
 * Packs each track's pattern into one atomic word on the audio thread and unpacks the words into
 * vectors on the message thread. The changed flag is set after all four words are stored and
 * cleared by take.
 */
#include "engine/seq/EuclidDisplayPatterns.h"

#include <algorithm>

void EuclidDisplayPatterns::publish (const std::array<uint32_t, numTracks>& bits, const std::array<int, numTracks>& lengths) noexcept
{
    for (int t = 0; t < numTracks; ++t)
    {
        const auto length = (uint32_t) std::clamp (lengths[(size_t) t], 0, 16);
        // Bits 1001 with length 4 give the word 0x40009, which take turns back into {1, 0, 0, 1}.
        words[(size_t) t].store ((bits[(size_t) t] & 0xffffu) | (length << 16));
    }
    changed.store (true);
}

bool EuclidDisplayPatterns::take (std::vector<std::vector<int>>& patterns)
{
    if (! changed.exchange (false))
        return false;

    patterns.assign (numTracks, {});
    for (int t = 0; t < numTracks; ++t)
    {
        const auto word = words[(size_t) t].load();
        // A length above 16 is capped, so take never reads past bit 15.
        const int length = (int) std::min (16u, word >> 16);
        for (int i = 0; i < length; ++i)
            patterns[(size_t) t].push_back ((word >> i) & 1u ? 1 : 0);
    }
    return true;
}
