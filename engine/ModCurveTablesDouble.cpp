/*
 * Forwards double-precision signed curve lookups to the table set's lookupSigned.
 */
#include "engine/ModCurveTablesDouble.h"

double curveLookupSignedDouble (const juce::dsp::LookupTableTransform<double>& curve, double x) noexcept
{
    return ModCurveTablesDouble::lookupSigned (curve, x);
}
