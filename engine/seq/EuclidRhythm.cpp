/*
 * Builds Euclidean patterns in fixed arrays and maps control values to step, pulse and rotation
 * counts. make handles the full, single-pulse, single-rest and evenly divisible cases directly and
 * passes the rest to the Bjorklund recursion. It then rotates the result to begin with its first
 * pulse. isPulse and rotatedBits apply a further rotation as they read, leaving the entries
 * untouched.
 */
#include "engine/seq/EuclidRhythm.h"
#include "engine/seq/SeqModulation.h"

#include <algorithm>

namespace
{
struct Builder
{
    // Per-level quotient and remainder of the division chain; the two spare slots hold level + 1
    // and the final level.
    std::array<int, EuclidRhythm::maximumSteps + 2> count {}, remainder {};
    EuclidRhythm* out = nullptr;

    void append (uint8_t v) noexcept
    {
        // Entries beyond sixteen are dropped, so the fixed array can never overflow.
        if (out->length < EuclidRhythm::maximumSteps)
            out->entries[(size_t) out->length++] = v;
    }

    // Emits count[level] copies of level - 1's pattern and, when a remainder is left, the pattern
    // of level - 2. Reaching level -1 emits a rest, and level -2 emits a pulse.
    void build (int level) noexcept
    {
        while (level >= 0)
        {
            for (int i = 0; i < count[(size_t) level]; ++i)
                build (level - 1);
            if (remainder[(size_t) level] == 0)
                return;
            level -= 2;
        }
        append (level == -1 ? 0 : 1);
    }
};

void bjorklund (int n, int k, EuclidRhythm& out) noexcept
{
    Builder b;
    b.out = &out;
    b.remainder[0] = k;
    int divisor = n - k;
    int level = 0;

    do
    {
        // For n 8, k 3: level 0 gives count 1 and remainder 2; level 1 gives count 1 and remainder
        // 1, which ends the loop with count[2] = 2.
        b.count[(size_t) level] = divisor / b.remainder[(size_t) level];
        b.remainder[(size_t) level + 1] = divisor % b.remainder[(size_t) level];
        divisor = b.remainder[(size_t) level];
        ++level;
    }
    while (b.remainder[(size_t) level] > 1 && level < EuclidRhythm::maximumSteps);

    b.count[(size_t) level] = divisor;
    // That example builds 010 010 01, which make then rotates to 10010010.
    b.build (level);
}
} // namespace

EuclidRhythm EuclidRhythm::make (int n, int k) noexcept
{
    n = std::clamp (n, 1, maximumSteps);
    k = std::clamp (k, 1, n);

    EuclidRhythm r;

    if (k == n)
    {
        r.length = n;
        std::fill (r.entries.begin(), r.entries.begin() + n, (uint8_t) 1);
        return r;
    }
    if (k == 1 || n - k == 1)
    {
        r.length = n;
        for (int i = 0; i < n; ++i)
            r.entries[(size_t) i] = k == 1 ? (i == 0 ? 1 : 0) : (i < n - 1 ? 1 : 0);
        return r;
    }

    if (n % k != 0)
    {
        bjorklund (n, k, r);
    }
    else
    {
        // Evenly divisible: a pulse closing every group of n / k steps.
        r.length = n;
        for (int i = 0; i < n; ++i)
            r.entries[(size_t) i] = (i + 1) % (n / k) == 0 ? 1 : 0;
    }

    r.length = std::clamp (r.length, 1, maximumSteps);
    if (r.length >= 2)
    {
        // The pattern turns so that it begins at its first pulse; the content itself is kept.
        const auto first = std::find (r.entries.begin(), r.entries.begin() + r.length, (uint8_t) 1);
        if (first != r.entries.begin() + r.length)
            std::rotate (r.entries.begin(), first, r.entries.begin() + r.length);
    }
    return r;
}

int EuclidRhythm::stepsForValue (double stepsValue) noexcept
{
    // A Steps value of 7 gives 8 steps; the result is held to 1..16.
    return std::clamp (SeqModulation::truncateWithin (stepsValue, -1000, 1000) + 1, 1, maximumSteps);
}

int EuclidRhythm::pulsesForValue (double pulsesValue, int steps) noexcept
{
    // Pulses are held to the step count, and a step count below 1 is treated as 1.
    return std::clamp (SeqModulation::truncateWithin (pulsesValue, -1000, 1000) + 1, 1, std::max (steps, 1));
}

int EuclidRhythm::rotationForValue (double rotationValue) noexcept
{
    return SeqModulation::truncateWithin (rotationValue, -1000, 1000);
}

bool EuclidRhythm::isPulse (int i, int rotation) const noexcept
{
    if (length <= 0)
        return false;
    // Rotation is taken modulo the length, so rotation 5 on four entries shifts by 1.
    const int shift = rotation > 0 ? rotation % length : 0;
    // The double modulo keeps the source index within 0..length - 1 even when i - shift is
    // negative. With entries 1000 and rotation 1, entry 1 reads entry 0, so the pulse moves to
    // position 1.
    const int source = ((i - shift) % length + length) % length;
    return entries[(size_t) source] != 0;
}

uint32_t EuclidRhythm::rotatedBits (int rotation) const noexcept
{
    uint32_t bits = 0;
    // The length is at most 16, so the bits fit in the low half of the word.
    for (int i = 0; i < length; ++i)
        if (isPulse (i, rotation))
            bits |= 1u << i;
    return bits;
}
