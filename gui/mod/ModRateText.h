#pragma once

#include <juce_core/juce_core.h>

// The rate texts of the modulator pages, from the same curves and tables the engines
// play: a frequency, or the name of a host-synced rate.
namespace ModRateText
{
// The frequency to three decimals without trailing zeros, padded with spaces to five
// characters, then "Hz" ("0.447Hz", "20   Hz").
juce::String hertz (float hz);

// The synced rate a normalised rate 0..1 selects, "16/1" to "1/64".
juce::String synced (double normalisedRate);
} // namespace ModRateText
