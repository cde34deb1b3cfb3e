#include "engine/ModCurveTables.h"

#include "engine/DepthCurve.h"

ModCurveTables::ModCurveTables()
{
    curve1.initialise ([] (float x) { return evaluateCurve1 (x); }, 0.0f, 1.0f, numPoints);
    curve2.initialise ([] (float x) { return evaluateCurve2 (x); }, 0.0f, 1.0f, numPoints);
    curve3.initialise ([] (float x) { return evaluateCurve3 (x); }, 0.0f, 1.0f, numPoints);
}

float ModCurveTables::evaluateCurve1 (float x) noexcept { return depthCurve (x, 2.3f, 3.3f); }
float ModCurveTables::evaluateCurve2 (float x) noexcept { return depthCurve (x, 3.1f, 4.5f); }
float ModCurveTables::evaluateCurve3 (float x) noexcept { return depthCurve (x, 3.8f, 5.2f); }

float curveLookupSigned (const juce::dsp::LookupTableTransform<float>& curve, float x) noexcept
{
    if (x == 0.0f)
        return 0.0f;

    return x > 0.0f ? curve.processSample (x) : -curve.processSample (-x);
}

double shuffleResponseCurve (double x) noexcept
{
    if (x > 0.5)
    {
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
