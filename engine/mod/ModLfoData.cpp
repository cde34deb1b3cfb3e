/*
 * Builds the 11 parameter IDs of one unit's LFO and stores each routed value in its atomic.
 * storeValue gets the position of the ID in the list, so the suffix order here must match the
 * cases of its switch.
 */
#include "engine/mod/ModLfoData.h"

void ModLfoData::buildParameterIds (int unitIndex)
{
    // Unit index 0 gives "mod1", so the first ID is "mod1_lfo_wave".
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);
    parameterIds.clear();
    for (auto* suffix : { "_lfo_wave", "_lfo_rate", "_lfo_sync", "_lfo_ph", "_lfo_inv", "_lfo_offst",
                          "_lfo_jit", "_lfo_squ", "_lfo_sat", "_lfo_wid", "_lfo_smth" })
        parameterIds.add (prefix + suffix);
}

void ModLfoData::storeValue (int index, float value)
{
    // The LFO's switches are on for any value above zero.
    const bool on = value > 0.0f;

    switch (index)
    {
        case 0:  wave.exchange (ParameterValue::toWhole (value)); break;
        case 1:  rate.exchange (value); break;
        case 2:  sync.exchange (on); break;
        case 3:  phase.exchange (value); break;
        case 4:  invert.exchange (on); break;
        // Maps the 0..1 parameter to -1..1. For example, 0.25 gives -0.5 and 0.5 gives 0.
        case 5:  offset.exchange ((value - 0.5f) * 2.0f); break;
        case 6:  jitter.exchange (value); break;
        case 7:  square.exchange (on); break;
        case 8:  saturate.exchange (on); break;
        case 9:  width.exchange (value); break;
        case 10: smooth.exchange (value); break;
        default: break;
    }
}
