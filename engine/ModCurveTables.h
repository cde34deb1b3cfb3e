#pragma once

#include "engine/DepthCurveTableSet.h"

#include <juce_core/juce_core.h>

// Response curves for modulation depths, f(x) = 3 x^a - 2 x^b on [0, 1]: small depths
// are reduced strongly, large ones reach 1 with a gentle slope. Sampled once into
// tables shared by every holder in the process (hold a
// juce::SharedResourcePointer<ModCurveTables>), so that applying a depth on the
// audio thread is a table lookup instead of two power functions. Single precision.
class ModCurveTables : public DepthCurveTableSet<float>
{
};

// A curve applied to a signed depth: odd-symmetric, 0 for exactly 0 without touching
// the table, saturating at +-1 beyond +-1.
float curveLookupSigned (const juce::dsp::LookupTableTransform<float>& curve, float x) noexcept;

// The shuffle control's response: flat around its centre, g(0) = 0, g(0.5) = 0.5, g(1) = 1.
double shuffleResponseCurve (double x) noexcept;
