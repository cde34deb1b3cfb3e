/*
 * Holds the 27 synced rates as one constant table and answers name, index and frequency lookups
 * from it. Every lookup clamps its index first, so no lookup reads outside the table.
 */
#include "engine/mod/SyncRateTable.h"

namespace
{
struct SyncRate
{
    const char* name;
    float barsPerCycle;   // the straight note's length in 4/4 bars
    float factor;         // 0.666667 dotted, 1.5 triplet, 1 straight
};

constexpr float dotted = 0.666667f;
constexpr float triplet = 1.5f;

constexpr SyncRate rates[SyncRateTable::numRates] = {
    { "16/1", 16.0f, 1.0f },          { "8/1", 8.0f, 1.0f },           { "4/1", 4.0f, 1.0f },
    { "2/1D", 2.0f, dotted },         { "4/1T", 4.0f, triplet },       { "2/1", 2.0f, 1.0f },
    { "1/1D", 1.0f, dotted },         { "2/1T", 2.0f, triplet },       { "1/1", 1.0f, 1.0f },
    { "1/2D", 0.5f, dotted },         { "1/1T", 1.0f, triplet },       { "1/2", 0.5f, 1.0f },
    { "1/4D", 0.25f, dotted },        { "1/2T", 0.5f, triplet },       { "1/4", 0.25f, 1.0f },
    { "1/8D", 0.125f, dotted },       { "1/4T", 0.25f, triplet },      { "1/8", 0.125f, 1.0f },
    { "1/16D", 0.0625f, dotted },     { "1/8T", 0.125f, triplet },     { "1/16", 0.0625f, 1.0f },
    { "1/32D", 0.03125f, dotted },    { "1/16T", 0.0625f, triplet },   { "1/32", 0.03125f, 1.0f },
    { "1/64D", 0.015625f, dotted },   { "1/32T", 0.03125f, triplet },  { "1/64", 0.015625f, 1.0f },
};

// Every table read passes through here, so an index of 27 reads entry 26 and -1 reads entry 0.
int clampIndex (int index) noexcept { return juce::jlimit (0, SyncRateTable::numRates - 1, index); }
} // namespace

const char* SyncRateTable::getName (int index) noexcept
{
    return rates[clampIndex (index)].name;
}

int SyncRateTable::indexOfNormalisedRate (float normalisedRate) noexcept
{
    // A normalised rate of 0, below 0 or NaN selects the first rate.
    if (! (normalisedRate > 0.0f))   // also catches a rate that is not a number
        return 0;
    // Scaling by just under 27 keeps 1.0 at the last rate: 1.0 x 26.9999 truncates to 26, and 0.5
    // gives 13.49995, which truncates to 13.
    return clampIndex ((int) (normalisedRate * 26.9999f));
}

float SyncRateTable::getRateHz (int index, float bpm) noexcept
{
    const auto& rate = rates[clampIndex (index)];
    // One 4/4 bar in seconds: at 120 bpm a beat lasts 0.5 s and a bar 2 s.
    const float bar = (60.0f / bpm) * 4.0f;
    // For "1/4T" at 120 bpm: 1 / (2 x 0.25) x 1.5 = 3 cycles per second. The factor scales the
    // frequency, so a dotted rate runs at two thirds of its straight note.
    return 1.0f / (bar * rate.barsPerCycle) * rate.factor;
}
