#include "gui/mod/BoundedRandom.h"

namespace
{
// A draw read as an unsigned 32-bit number and scaled to 0 .. 1.
float unitOf (int draw) noexcept
{
    return (float) (juce::uint32) draw * (1.0f / 4294967296.0f);
}
} // namespace

float boundedRandom (juce::Random& random, float centre, float spread, float low, float high)
{
    const int draw = random.nextInt();

    if (spread == 1.0f)
        return low + unitOf (draw) * (high - low);

    const float sign = (draw & 0x40000000) != 0 ? 1.0f : -1.0f;
    const float result = unitOf (random.nextInt()) * (high - low) * spread * sign + centre;

    return result < low ? low : juce::jmin (result, high);
}
