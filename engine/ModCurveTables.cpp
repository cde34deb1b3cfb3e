/*
 * Forwards signed curve lookups to the shared table set and computes the shuffle response as two
 * parabolas meeting at 0.5.
 */
#include "engine/ModCurveTables.h"

float curveLookupSigned (const juce::dsp::LookupTableTransform<float>& curve, float x) noexcept
{
    return ModCurveTables::lookupSigned (curve, x);
}

double shuffleResponseCurve (double x) noexcept
{
    if (x > 0.5)
    {
        // Example: x = 0.75 gives d = 0.5 and a result of 0.625.
        const auto d = 2.0 * x - 1.0;
        return 0.5 + 0.5 * d * d;
    }

    if (x < 0.5)
    {
        const auto d = 1.0 - 2.0 * x;
        return 0.5 - 0.5 * d * d;
    }

    return 0.5;
}
