#pragma once

#include <cmath>

// The depth response curve family 3 x^a - 2 x^b, in the precision of its arguments.
template <typename FloatType>
FloatType depthCurve (FloatType x, FloatType a, FloatType b) noexcept
{
    return FloatType (3) * std::pow (x, a) - FloatType (2) * std::pow (x, b);
}
