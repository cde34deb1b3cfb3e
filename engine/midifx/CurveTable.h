#pragma once

#include "engine/midifx/MidiFxVeloData.h"

#include <array>

// The velocity effect's curve as a lookup table: 1024 points over velocities 0..1,
// linearly interpolated (unless switched off), with a guard entry after the last point.
class CurveTable
{
public:
    static constexpr int numPoints = MidiFxVeloData::curveSize;

    // Starts as the identity, the curve the editor shows by default (its diagonal), so
    // an effect whose curve has not been handed over yet, with no editor opened since
    // the plug-in was made, plays velocities as they come rather than silencing the
    // lower half.
    CurveTable();

    void setPoints (const MidiFxVeloData::Curve& newPoints) noexcept;

    // x is clamped to 0..1.
    float lookup (float x) const noexcept;

    bool interpolate = true;

private:
    std::array<float, numPoints + 1> points;
};
