/*
 * Builds the 20 parameter IDs of a unit's probability LFO and stores each routed value. Eight wave
 * weights come first, then twelve settings. Each group of settings raises its own changed flag, so
 * the engine can recompute only the groups that changed.
 */
#include "engine/mod/ModProbLfoData.h"

void ModProbLfoData::buildParameterIds (int unitIndex)
{
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);
    parameterIds.clear();
    // wp1 to wp8 take indices 0 to 7, which is why the switch below starts at 8.
    for (int i = 1; i <= numWaves; ++i)
        parameterIds.add (prefix + "_plfo_wp" + juce::String (i));
    for (auto* suffix : { "_plfo_raterngonoff", "_plfo_raterngmin", "_plfo_raterngmax", "_plfo_phrngonoff",
                          "_plfo_phrngmin", "_plfo_phrngmax", "_plfo_rate", "_plfo_sync", "_plfo_ph",
                          "_plfo_phinv", "_plfo_sat", "_plfo_squ" })
        parameterIds.add (prefix + suffix);
}

void ModProbLfoData::storeValue (int index, float value)
{
    const bool on = ParameterValue::toSwitch (value);

    if (index < numWaves)
    {
        waveWeights[index].exchange (value);
        weightsChanged.exchange (true);
        return;
    }

    switch (index)
    {
        // The on switch, minimum and maximum of the rate range share rateRangeChanged. The phase
        // range works the same way with phaseRangeChanged.
        case 8:  rateRangeOn.exchange (on); rateRangeChanged.exchange (true); break;
        case 9:  rateRangeMin.exchange (value); rateRangeChanged.exchange (true); break;
        case 10: rateRangeMax.exchange (value); rateRangeChanged.exchange (true); break;
        case 11: phaseRangeOn.exchange (on); phaseRangeChanged.exchange (true); break;
        case 12: phaseRangeMin.exchange (value); phaseRangeChanged.exchange (true); break;
        case 13: phaseRangeMax.exchange (value); phaseRangeChanged.exchange (true); break;
        case 14: rate.exchange (value); rateChanged.exchange (true); break;
        // Rate and sync share rateChanged.
        case 15: sync.exchange (on); rateChanged.exchange (true); break;
        // Phase, invert, sat and squ raise no changed flag.
        case 16: phase.exchange (value); break;
        case 17: invert.exchange (on); break;
        case 18: sat.exchange (on); break;
        case 19: squ.exchange (on); break;
        default: break;
    }
}
