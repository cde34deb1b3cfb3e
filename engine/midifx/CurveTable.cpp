/*
 * Holds the curve's points plus a guard entry so interpolation at the top end never reads past the
 * table.
 */
#include "engine/midifx/CurveTable.h"

#include <algorithm>

CurveTable::CurveTable()
{
    for (int i = 0; i < numPoints; ++i)
        points[(size_t) i] = (float) i / (float) (numPoints - 1);
    points[numPoints] = 0.0f;
}

void CurveTable::setPoints (const MidiFxVeloData::Curve& newPoints) noexcept
{
    std::copy (newPoints.begin(), newPoints.end(), points.begin());
    points[numPoints] = newPoints[0];
}

float CurveTable::lookup (float x) const noexcept
{
    // For x = 0.5, position is 511.5 and i is 511, giving the point halfway between points 511 and
    // 512.
    const float position = (float) (numPoints - 1) * juce::jlimit (0.0f, 1.0f, x);
    const auto i = juce::jlimit (0, numPoints - 1, (int) position);
    if (! interpolate)
        return points[(size_t) i];

    // At x = 1, i is the last point and the fraction is zero, so the guard entry is read but adds
    // nothing.
    return points[(size_t) i] + (position - (float) i) * (points[(size_t) i + 1] - points[(size_t) i]);
}
