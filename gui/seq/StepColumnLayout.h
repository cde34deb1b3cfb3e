#pragma once

#include <juce_graphics/juce_graphics.h>

// The step columns that the sixteen-step panels share: the owner computes them once per
// layout, and every row places its per-step widgets on the same x positions. Products
// are single precision and truncated, as everywhere in the editor's layout.
namespace StepColumnLayout
{
    constexpr int numSteps = 16;

    // Truncated single-precision share of a length.
    inline int share (int length, float fraction) noexcept
    {
        return (int) ((float) length * fraction);
    }

    // Moves the rectangle's top down by min (amount, height).
    inline juce::Rectangle<int> trimTop (juce::Rectangle<int> r, int amount) noexcept
    {
        return r.withTrimmedTop (juce::jlimit (0, r.getHeight(), amount));
    }

    // One cell per step: the x of column i (0 for a missing column), the width of the
    // first column (0 without columns), and the given y and height.
    juce::Array<juce::Rectangle<int>> cells (const juce::Array<juce::Rectangle<int>>& columns, int y, int height,
                                             int count = numSteps);

    // The frame of a step panel with a randomise strip on the left and an LED row on top.
    struct PanelFrame
    {
        juce::Rectangle<int> strip, leds, rest;
        // In row coordinates: x from the strip's right edge, y from the rows' top.
        juce::Array<juce::Rectangle<int>> columns;
    };

    // Insets the panel, cuts the strip and the LED row (ledShare of the height left),
    // and centres sixteen columns of 0.0615 of the width, one pixel apart, in the rest.
    PanelFrame panelFrame (int width, int height, float ledShare);
}
