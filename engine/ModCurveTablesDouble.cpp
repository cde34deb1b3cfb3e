#include "engine/ModCurveTablesDouble.h"

#include "engine/DepthCurve.h"

ModCurveTablesDouble::ModCurveTablesDouble()
{
    curve1.initialise ([] (double x) { return evaluateCurve1 (x); }, 0.0, 1.0, numPoints);
    curve2.initialise ([] (double x) { return evaluateCurve2 (x); }, 0.0, 1.0, numPoints);
    curve3.initialise ([] (double x) { return evaluateCurve3 (x); }, 0.0, 1.0, numPoints);
}

double ModCurveTablesDouble::evaluateCurve1 (double x) noexcept { return depthCurve (x, 2.3, 3.3); }
double ModCurveTablesDouble::evaluateCurve2 (double x) noexcept { return depthCurve (x, 3.1, 4.5); }
double ModCurveTablesDouble::evaluateCurve3 (double x) noexcept { return depthCurve (x, 3.8, 5.2); }

double curveLookupSignedDouble (const juce::dsp::LookupTableTransform<double>& curve, double x) noexcept
{
    if (x == 0.0)
        return 0.0;

    return x > 0.0 ? curve.processSample (x) : -curve.processSample (-x);
}
