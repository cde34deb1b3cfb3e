#pragma once

#include <juce_dsp/juce_dsp.h>

// Warps clock positions so that the second step of every pair of steps comes later
// (swing) or earlier. A break point of 1 (in steps, within a pair) is straight.
class ShuffleTable
{
public:
    ShuffleTable();

    void setAmount (double amount) noexcept;
    // Rebuilds only when the break point changed.
    void setAmountAndRebuild (double amount) noexcept;
    void rebuild() noexcept;

    // Maps numSamples positions (0 <= x < 1) of channel 0 in place; negative positions stay.
    void process (juce::dsp::AudioBlock<double>& positions, int32_t numSamples) const noexcept;

    double map (double position) const noexcept;

    const int32_t numPoints = 512;
    const int32_t numSteps = 16;
    double breakPoint = 1.0;
    double appliedBreakPoint = 0.0;
    const double pairStart = 0.0, pairMid = 1.0, pairEnd = 2.0;
    bool interpolate = true;
    juce::Array<double> table;
    const double tableScale = 511.0;

private:
    juce::Array<double> scratch;
};
