#pragma once

#include <juce_core/juce_core.h>

// The 27 host-synced modulator rates, from "16/1" (sixteen bars per cycle) down to
// "1/64", with dotted and triplet steps between the straight ones. Index 0..26.
namespace SyncRateTable
{
constexpr int numRates = 27;

// The rate's text, as the panels show it; an index outside 0..26 is clamped.
const char* getName (int index) noexcept;

// The index a normalised rate 0..1 selects: v x 26.9999, truncated, clamped to 0..26.
int indexOfNormalisedRate (float normalisedRate) noexcept;

// Cycles per second of the rate at the given index and tempo (beats per minute),
// computed in single precision; an index outside 0..26 is clamped.
float getRateHz (int index, float bpm) noexcept;
} // namespace SyncRateTable
