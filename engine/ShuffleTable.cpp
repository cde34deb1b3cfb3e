/*
 * Builds a lookup table that maps a clock position across sixteen steps to a swung position, and
 * applies it to blocks of positions. setAmount turns an amount into a break point,
 * setAmountAndRebuild rebuilds the table only when that break point moved, and map reads the table
 * with linear interpolation between neighbouring points.
 */
#include "engine/ShuffleTable.h"

#include <cmath>

ShuffleTable::ShuffleTable()
{
    table.insertMultiple (0, 0.0, numPoints + 1);
    scratch.insertMultiple (0, 0.0, numPoints);
}

void ShuffleTable::setAmount (double amount) noexcept
{
    // The formula would give 1.05 at 0.5, so 0.5 is set to exactly 1 (straight); an amount of 0.7
    // gives 0.7 * 1.5 + 0.3 = 1.35, so the first step of each pair takes 1.35 of the pair's 2
    // steps.
    breakPoint = amount == 0.5 ? 1.0 : amount * 1.5 + 0.3;
}

void ShuffleTable::setAmountAndRebuild (double amount) noexcept
{
    setAmount (amount);

    if (breakPoint != appliedBreakPoint)
    {
        appliedBreakPoint = breakPoint;
        rebuild();
    }
}

void ShuffleTable::rebuild() noexcept
{
    for (int i = 0; i < numPoints; ++i)
    {
        // x runs from 0 to 8 pairs of steps: i = 511 gives 511 / 511 * 8 = 8.
        const double x = (double) i / (double) (numPoints - 1) * (double) (numSteps / 2);
        // The fraction is taken in single precision; the pair's base keeps the
        // small remainder that this leaves.
        const double f = (double) (float) std::fmod ((float) x, 1.0f);
        const double base = (x - f) * 2.0;
        const double t = f * 2.0;

        // Below the break point, t maps linearly from 0..breakPoint onto 0..1, and above it from
        // breakPoint..2 onto 1..2; with breakPoint 1.35, t = 0.675 gives 0.5.
        const double y = t < breakPoint
                             ? (t - pairStart) * (pairMid - pairStart) / (breakPoint - pairStart) + pairStart
                             : (t - breakPoint) * (pairEnd - pairMid) / (pairEnd - breakPoint) + pairMid;

        scratch.setUnchecked (i, (y + base) / (double) numSteps);
    }

    for (int i = 0; i < numPoints; ++i)
        table.setUnchecked (i, scratch.getUnchecked (i));

    table.setUnchecked (numPoints, scratch.getUnchecked (0));
}

double ShuffleTable::map (double position) const noexcept
{
    if (position < 0.0)
        return position;

    const double v = tableScale * position;
    // k stops at 510, so k + 1 stays inside the 512 built points; position 1 gives v = 511, k =
    // 510 and returns exactly the entry at 511.
    const int k = juce::jmin ((int) v, numPoints - 2);
    const double a = table.getUnchecked (k);

    if (! interpolate)
        return a;

    return a + (v - k) * (table.getUnchecked (k + 1) - a);
}

void ShuffleTable::process (juce::dsp::AudioBlock<double>& positions, int32_t numSamples) const noexcept
{
    auto* p = positions.getChannelPointer (0);
    for (int i = 0; i < numSamples; ++i)
        p[i] = map (p[i]);
}
