#include "gui/midifx/MidiFxValueTexts.h"

#include <cmath>

namespace MidiFxValueTexts
{
juce::String flooredPercent (double value) { return juce::String ((int) std::floor (100.0 * value)) + "%"; }

juce::String chancePitch (double value) { return juce::String ((int) std::floor (127.9 * value)); }

juce::String controllerRange (double value) { return "RNG " + juce::String ((int) (value * 100.9)) + "%"; }

juce::String controllerMinimum (double value) { return "Min  " + juce::String ((int) (value * 127.9)); }

namespace
{
juce::String scaledValue (double value, double range, double lowest)
{
    const double q = std::floor ((127.0 - lowest) * range * value + lowest);
    if (! (q >= 0.0))
        return "0";
    return juce::String ((int) juce::jmin (q, 127.0));
}
} // namespace

juce::String controllerValue (double value, double range, double minimum)
{
    return scaledValue (value, range, std::floor (minimum * 128.0));
}

juce::String ccValue (double value, double range, double minimum)
{
    return scaledValue (value, range, std::floor (minimum * 127.9999));
}

juce::String pitchBendValue (double value, double range)
{
    const auto p = (juce::int64) std::floor (range * 8192.0 * value);
    if (value > 0.0)
        return "+" + juce::String (p);
    if (value < 0.0)
        return juce::String (p);
    return "0";
}
} // namespace MidiFxValueTexts
