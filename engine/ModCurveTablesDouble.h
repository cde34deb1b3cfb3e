#pragma once

#include <juce_core/juce_core.h>
#include <juce_dsp/juce_dsp.h>

// The depth response curves of ModCurveTables in double precision, for conversions at
// parameter time and for drawing. Shared process-wide through
// juce::SharedResourcePointer<ModCurveTablesDouble>.
class ModCurveTablesDouble
{
public:
    static constexpr size_t numPoints = 512;

    ModCurveTablesDouble();

    juce::dsp::LookupTableTransform<double> curve1, curve2, curve3;

    static double evaluateCurve1 (double x) noexcept;
    static double evaluateCurve2 (double x) noexcept;
    static double evaluateCurve3 (double x) noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE (ModCurveTablesDouble)
};

double curveLookupSignedDouble (const juce::dsp::LookupTableTransform<double>& curve, double x) noexcept;
