/*
 * Fills eight lookup tables, one for each LFO shape, over phase 0..1 at 128 points each, and
 * answers phase lookups by interpolating in them.
 */
#include "gui/mod/LfoDisplayTables.h"
#include "engine/mod/KwMod_LfoEngine.h"

LfoDisplayTables::LfoDisplayTables()
{
    for (int w = 0; w < numWaves; ++w)
        tables[w].initialise (waveFunctions->makeWaveFunction (KwMod_LfoEngine<float>::shapeNumbers[w]), 0.0f, 1.0f,
                              numPoints);
}

float LfoDisplayTables::lookup (int waveIndex, float phase) const noexcept
{
    return tables[juce::jlimit (0, numWaves - 1, waveIndex)].processSample (phase);
}
