#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

// Hands the Euclid tracks' current patterns, rotated, from the audio thread to the
// editor's rhythm display without a lock or an allocation on the audio thread: each
// track's pattern travels as one atomic word (bit i = entry i is a pulse, the
// pattern's length above bit 16), and a flag says a new set is waiting.
class EuclidDisplayPatterns
{
public:
    static constexpr int numTracks = 4;

    // Audio thread. lengths 1..16; bits as described above.
    void publish (const std::array<uint32_t, numTracks>& bits, const std::array<int, numTracks>& lengths) noexcept;

    // Message thread: when a new set is waiting, fills patterns with the four
    // patterns (1 pulse, 0 rest), clears the flag and returns true.
    bool take (std::vector<std::vector<int>>& patterns);

    bool hasNewPatterns() const noexcept { return changed.load(); }

private:
    std::array<std::atomic<uint32_t>, numTracks> words {};
    std::atomic<bool> changed { false };
};
