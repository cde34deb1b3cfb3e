#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cmath>

// Depths that a model stores through a response curve. The plain depth the user set
// is what the host parameter shows; a tree keeps only the shaped one, so reading a
// tree recovers the plain depth by inverting the curve (it rises steadily on 0..1).
namespace ShapedDepth
{
template <typename FloatType>
FloatType plainFor (const juce::dsp::LookupTableTransform<FloatType>& curve, FloatType shaped) noexcept
{
    if (shaped == FloatType (0) || ! std::isfinite (shaped))
        return FloatType (0);

    const FloatType target = std::abs (shaped);
    FloatType low = 0, high = 1;

    for (int i = 0; i < 40; ++i)
    {
        const FloatType mid = FloatType (0.5) * (low + high);
        if (curve.processSample (mid) < target)
            low = mid;
        else
            high = mid;
    }

    const FloatType plain = juce::jlimit (FloatType (0), FloatType (1), FloatType (0.5) * (low + high));
    return shaped < FloatType (0) ? -plain : plain;
}
} // namespace ShapedDepth
