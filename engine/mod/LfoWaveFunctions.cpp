/*
 * Maps a shape index and a phase to a wave value, mostly in 0..1. evaluate switches on the index
 * and builds the shapes from a few helpers: a three-term cosine bell, a triangle, power curves, a
 * two-part S-curve and the cubic Bezier ease further down. makeWaveFunction wraps evaluate in a
 * closure, so a caller can fill a table by calling it once per phase. The cosine and power helpers
 * compute in double precision and round back to float.
 */
#include "engine/mod/LfoWaveFunctions.h"

#include <cmath>

namespace
{
constexpr float twoPi = 6.2831855f;
constexpr float fourPi = 12.566371f;

// Transcendental functions are taken in double precision on single-precision
// arguments and rounded back, so that tables match the drawn shapes exactly.
float cosF (float x) noexcept { return (float) std::cos ((double) x); }
float powF (float x, float e) noexcept { return (float) std::pow ((double) x, (double) e); }

float bell (float x) noexcept
{
    // The terms sum to 0.46 - 0.5 + 0.04 = 0 at x = 0 and to 0.46 + 0.5 + 0.04 = 1 at x = 0.5, so
    // the bell rises from 0 to 1 and falls back.
    return 0.46f - 0.5f * cosF (twoPi * x) + 0.04f * cosF (fourPi * x);
}

float triangle (float x) noexcept
{
    const float u = 2.0f * x;
    // Peaks at 1 when x = 0.5; x = 0.25 and x = 0.75 both give 0.5.
    return u <= 1.0f ? u : 2.0f - u;
}

float sCurveUp (float x) noexcept
{
    // 0.5^(1 - 2.8) scales the lower half so it reaches 0.5 at x = 0.5 (0.5^2.8 * 0.5^-1.8 = 0.5).
    // The mirrored upper half meets it there, so the curve stays continuous.
    const double a = std::pow (0.5, 1.0 - 2.8);
    if (x < 0.5f)
        return (float) ((double) powF (x, 2.8f) * a);
    return (float) (1.0 - std::pow (1.0 - (double) x, 2.8) * a);
}
} // namespace

float LfoWaveFunctions::evaluate (int shapeIndex, float x) noexcept
{
    switch (shapeIndex)
    {
        // The bell shifted by half a cycle: 1 at x = 0 and 0 at x = 0.5.
        case 1:  return 0.46f - 0.5f * cosF (twoPi * (x + 0.5f)) + 0.04f * cosF (fourPi * (x + 0.5f));
        case 2:  return triangle (x);
        case 3:
        {
            // Half-cycle shift with wrap-around, so the peak sits at x = 0 and x = 1. For example,
            // x = 0.5 gives u = 1, which wraps to 0 and yields 0.
            float u = x + 0.5f;
            if (u >= 1.0f)
                u -= 1.0f;
            return triangle (u);
        }
        case 4:  return powF (1.0f - 2.0f * std::abs (x - 0.5f), 2.3f);
        // The exponent 2.8 on the rising half and 0.3 on the falling half give a slow rise and a
        // fast, rounded fall from the peak at 0.5.
        case 5:  return powF (1.0f - 2.0f * std::abs (x - 0.5f), x <= 0.5f ? 2.8f : 0.3f);
        case 6:  return x;
        case 7:  return sCurveUp (x);
        case 8:  return cubicBezierEase (x, 0.1f, 1.5f, 0.9f, -0.5f);
        case 9:  return 1.0f - x;
        case 10: return 1.0f - sCurveUp (x);
        case 11: return (float) (1.0 - std::pow ((double) x, 4.0));
        case 12:
        {
            const double d = x;
            // 1.85714 is about 0.65 / 0.35, which keeps the three pieces joined. d = 0.35 gives
            // 0.65 from both sides, d = 0.65 gives 0.35 from both sides, and d = 1 gives 1.
            if (d < 0.35) return (float) (1.85714 * d);
            if (d < 0.65) return (float) (1.0 - d);
            return (float) (1.85714 * d - 0.85714);
        }
        case 13:
        {
            const double d = x;
            if (d < 0.35) return (float) (1.0 - 1.85714 * d);
            if (d < 0.65) return (float) d;
            return (float) (1.85714 - 1.85714 * d);
        }
        case 14: return x <= 0.5f ? 1.0f : 0.0f;
        case 15:
        case 16:
        {
            // atan(100 s) lies in -pi/2..pi/2, and 0.31831 is about 1/pi, so the result maps to
            // 0..1. The sine is negative on the first half cycle, which puts that half near 0 and
            // the second half near 1.
            const float s = (float) std::sin ((double) (twoPi * (x + 0.5f)));
            const float a = (float) std::atan ((double) (100.0f * s));
            return juce::jlimit (0.0f, 1.0f, a * 2.0f * 0.31831f * 0.5f + 0.5f);
        }
        case 17: return 1.0f;
        // Three equal steps at 0, 0.5 and 1. Case 20 below uses four steps.
        case 19:
            if (x <= 0.333333f) return 0.0f;
            return x <= 0.666666f ? 0.5f : 1.0f;
        case 20:
            if (x <= 0.25f) return 0.0f;
            if (x <= 0.5f) return 0.333333f;
            return x <= 0.75f ? 0.666666f : 1.0f;
        default:
            // Covers 0, 18 and every index without its own case.
            return juce::jlimit (0.0f, 1.0f, bell (x));
    }
}

LfoWaveFunctions::WaveFunction LfoWaveFunctions::makeWaveFunction (int shapeIndex) const
{
    // The index is captured by value, and evaluate is static, so the closure does not depend on
    // this object.
    return [shapeIndex] (float phase) { return evaluate (shapeIndex, phase); };
}

float cubicBezierEase (float x, float x1, float y1, float x2, float y2) noexcept
{
    // The curve's coefficients in power form, B(t) = a t^3 + b t^2 + c t. The end point at (1, 1)
    // gives a = 1 - c - b.
    const float cx = 3.0f * x1, bx = 3.0f * x2 - 6.0f * x1, ax = 1.0f - cx - bx;
    const float cy = 3.0f * y1, by = 3.0f * y2 - 6.0f * y1, ay = 1.0f - cy - by;

    // Newton steps on t start from t = x. A zero slope stops the iteration before it divides by
    // zero. Clamping t keeps it on the curve, but y control points outside 0..1 (as in case 8) let
    // the result leave 0..1.
    float t = x;
    for (int i = 0; i < 5; ++i)
    {
        const float curveX = ((ax * t + bx) * t + cx) * t;
        const float slope = (3.0f * ax * t + 2.0f * bx) * t + cx;
        if (slope == 0.0f)
            break;
        t = juce::jlimit (0.0f, 1.0f, t - (curveX - x) / slope);
    }

    return ((ay * t + by) * t + cy) * t;
}
