#pragma once

#include "engine/DepthCurveTableSet.h"

#include <juce_core/juce_core.h>

// The depth response curves of ModCurveTables in double precision, for conversions at
// parameter time and for drawing. Shared process-wide through
// juce::SharedResourcePointer<ModCurveTablesDouble>.
class ModCurveTablesDouble : public DepthCurveTableSet<double>
{
};

double curveLookupSignedDouble (const juce::dsp::LookupTableTransform<double>& curve, double x) noexcept;
