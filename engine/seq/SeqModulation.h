#pragma once

#include <cmath>

// Arithmetic the engines share when they apply modulation to a control.
namespace SeqModulation
{
// Rounded to the nearest whole number, halves away from zero.
inline double nearest (double x) noexcept { return std::round (x); }

// A value from a snapshot that is no finite number counts as the fallback.
template <typename T>
T finiteOr (T value, T fallback) noexcept { return std::isfinite (value) ? value : fallback; }

// Truncated toward zero, held to a range first so that no conversion overflows.
inline int truncateWithin (double x, int minimum, int maximum) noexcept
{
    if (! std::isfinite (x))
        return minimum > 0 ? minimum : (maximum < 0 ? maximum : 0);
    const double clamped = x < minimum ? minimum : (x > maximum ? maximum : x);
    return (int) clamped;
}
} // namespace SeqModulation
