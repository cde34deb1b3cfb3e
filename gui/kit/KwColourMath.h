#pragma once

#include <juce_graphics/juce_graphics.h>

// Colour arithmetic shared by the look-and-feels.
namespace KwColourMath
{
    // The editor's alpha fractions map to bytes by truncating fraction x 255.996 (for
    // example 0.3 gives 0x4C). The framework's float withAlpha rounds instead and lands one
    // step higher for some fractions, so every fractional alpha of the kit goes through here.
    inline juce::uint8 alphaByte (float fraction) noexcept
    {
        return (juce::uint8) juce::jlimit (0, 255, (int) (juce::jlimit (0.0f, 1.0f, fraction) * 255.996f));
    }

    inline juce::Colour withAlpha (juce::Colour c, float fraction) noexcept
    {
        return c.withAlpha (alphaByte (fraction));
    }
}
