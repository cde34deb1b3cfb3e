#pragma once

#include "engine/DepthCurve.h"

#include <juce_dsp/juce_dsp.h>

// The three depth response curves 3 x^a - 2 x^b on [0, 1], sampled into lookup
// tables in the precision of FloatType. ModCurveTables (float, for the audio thread)
// and ModCurveTablesDouble (double, for parameter-time conversions and drawing)
// are this set in their precision.
template <typename FloatType>
class DepthCurveTableSet
{
public:
    static constexpr size_t numPoints = 512;

    DepthCurveTableSet()
    {
        curve1.initialise ([] (FloatType x) { return evaluateCurve1 (x); }, FloatType (0), FloatType (1), numPoints);
        curve2.initialise ([] (FloatType x) { return evaluateCurve2 (x); }, FloatType (0), FloatType (1), numPoints);
        curve3.initialise ([] (FloatType x) { return evaluateCurve3 (x); }, FloatType (0), FloatType (1), numPoints);
    }

    juce::dsp::LookupTableTransform<FloatType> curve1, curve2, curve3;

    // The curves themselves, with exponents in the same precision.
    static FloatType evaluateCurve1 (FloatType x) noexcept { return depthCurve (x, FloatType (2.3), FloatType (3.3)); }
    static FloatType evaluateCurve2 (FloatType x) noexcept { return depthCurve (x, FloatType (3.1), FloatType (4.5)); }
    static FloatType evaluateCurve3 (FloatType x) noexcept { return depthCurve (x, FloatType (3.8), FloatType (5.2)); }

    // A curve applied to a signed depth: odd-symmetric, 0 for exactly 0 without
    // touching the table, saturating at +-1 beyond +-1.
    static FloatType lookupSigned (const juce::dsp::LookupTableTransform<FloatType>& curve, FloatType x) noexcept
    {
        if (x == FloatType (0))
            return FloatType (0);

        return x > FloatType (0) ? curve.processSample (x) : -curve.processSample (-x);
    }

private:
    JUCE_DECLARE_NON_COPYABLE (DepthCurveTableSet)
};
