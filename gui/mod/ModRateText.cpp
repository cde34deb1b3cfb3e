/*
 * Formats modulator rates, leaving number layout to KwNumberText and synced names to
 * SyncRateTable.
 */
#include "gui/mod/ModRateText.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "engine/mod/SyncRateTable.h"

juce::String ModRateText::hertz (float hz)
{
    // Rounds to three decimals, e.g. 0.44749 gives 0.447.
    const double rounded = std::round ((double) hz * 1000.0) / 1000.0;
    return KwNumberText::compact (rounded).paddedRight (' ', 5) + "Hz";
}

juce::String ModRateText::synced (double normalisedRate)
{
    return SyncRateTable::getName (SyncRateTable::indexOfNormalisedRate ((float) normalisedRate));
}
