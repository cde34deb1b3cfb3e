/*
 * Hands out random seeds from one shared 64-bit counter. Each call advances the counter by a fixed
 * increment and then mixes the result.
 */
#include "engine/seq/SeqRandomSeeds.h"

#include <atomic>

namespace
{
std::atomic<juce::uint64>& seedState()
{
    // Seeded once from the system generator, on first use.
    static std::atomic<juce::uint64> state { (juce::uint64) juce::Random::getSystemRandom().nextInt64() };
    return state;
}

// Spreads consecutive counter values over the whole 64-bit range (splitmix64).
juce::uint64 mix (juce::uint64 z) noexcept
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

juce::int64 SeqRandomSeeds::next() noexcept
{
    constexpr juce::uint64 increment = 0x9e3779b97f4a7c15ULL;
    // fetch_add returns the old value, so adding the increment mixes the value just stored. Each
    // concurrent caller gets a distinct value.
    return (juce::int64) mix (seedState().fetch_add (increment) + increment);
}

void SeqRandomSeeds::setFixedStart (juce::uint64 start) noexcept
{
    // The next seed is then the mix of start plus the increment.
    seedState().store (start);
}
