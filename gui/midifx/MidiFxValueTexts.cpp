/*
 * Formats effect parameter values, mostly normalised 0..1, as the texts the units display. Each
 * function handles one kind of value with its own scaling and rounding.
 */
#include "gui/midifx/MidiFxValueTexts.h"

#include "gui/seq/SeqCtrlValueText.h"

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
    // Spreads value over range from lowest up to 127: value 0.5, range 1 and lowest 0 give
    // floor(63.5) = 63.
    const double q = std::floor ((127.0 - lowest) * range * value + lowest);
    // Written as a negated comparison so that a NaN, like a negative, shows "0".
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
    // Range 0.5 and value 1 give floor(4096) = 4096.
    const auto p = (juce::int64) std::floor (range * 8192.0 * value);
    if (value > 0.0)
        return "+" + juce::String (p);
    if (value < 0.0)
        return juce::String (p);
    return "0";
}

juce::String echoSyncedDelay (double value) { return SeqCtrlValueText::stepCount (value) + "/16"; }

juce::String echoFreeDelay (double value)
{
    // e^x by its (4, 4) Pade approximant, as the echo engine computes the delay.
    const double x = value * std::log (20.0);
    const double e = (1680.0 + x * (840.0 + x * (180.0 + x * (20.0 + x))))
                     / (1680.0 + x * (-840.0 + x * (180.0 + x * (-20.0 + x))));
    // e - 1 runs from 0 to about 19 and is scaled onto 300 and up in tenths of a millisecond, then
    // floored; value 0 shows "30ms".
    return juce::String (std::floor ((e - 1.0) / 19.0 * 9711.0 + 300.0) * 0.1) + "ms";
}

juce::String echoPercent (double value)
{
    // Floors to a tenth of a percent: 0.5 gives floor(166.5) * 0.1 = 16.6.
    return (value > 0.0 ? "+" : "") + juce::String (std::floor (value * 33.3 * 10.0) * 0.1) + "%";
}
} // namespace MidiFxValueTexts
