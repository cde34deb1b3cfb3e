/*
 * Builds the 7 parameter IDs of a unit's sample-and-hold and stores each routed value. Source rate
 * and sync raise sourceRateChanged, and clock rate and sync raise clockRateChanged. The source
 * wave, source phase and smoothing raise no flag.
 */
#include "engine/mod/ModSahData.h"

void ModSahData::buildParameterIds (int unitIndex)
{
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);
    parameterIds.clear();
    for (auto* suffix : { "_sah_srcwave", "_sah_srcrate", "_sah_srcsync", "_sah_srcph",
                          "_sah_dstrate", "_sah_dstsync", "_sah_smth" })
        parameterIds.add (prefix + suffix);
}

void ModSahData::storeValue (int index, float value)
{
    switch (index)
    {
        // The wave choice is stored as an int through ParameterValue::toWhole, and the switches
        // through toSwitch.
        case 0: sourceWave.exchange (ParameterValue::toWhole (value)); break;
        case 1: sourceRate.exchange (value); sourceRateChanged.exchange (true); break;
        case 2: sourceSync.exchange (ParameterValue::toSwitch (value)); sourceRateChanged.exchange (true); break;
        case 3: sourcePhase.exchange (value); break;
        case 4: clockRate.exchange (value); clockRateChanged.exchange (true); break;
        case 5: clockSync.exchange (ParameterValue::toSwitch (value)); clockRateChanged.exchange (true); break;
        case 6: smooth.exchange (value); break;
        default: break;
    }
}
