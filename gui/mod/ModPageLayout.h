#pragma once

#include <juce_graphics/juce_graphics.h>

// The arithmetic of the modulator pages' layouts: a length times a single-precision
// factor, truncated toward zero, and rectangles spanned between two edges.
namespace ModPageLayout
{
inline int truncated (int length, float factor) noexcept
{
    return (int) ((float) length * factor);
}

inline int truncated (float value) noexcept
{
    return (int) value;
}

// The rectangle from x a to b and y c to d: it starts at the smaller edge and is empty
// when an edge lies before its partner.
inline juce::Rectangle<int> span (int a, int b, int c, int d) noexcept
{
    return { juce::jmin (a, b), juce::jmin (c, d), juce::jmax (0, b - a), juce::jmax (0, d - c) };
}
} // namespace ModPageLayout
