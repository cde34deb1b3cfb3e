/*
 * Stores the four units' kinds and on/off switches by dispatch index, in the order that
 * buildParameterIds lays down.
 */
#include "engine/mod/ModUnitData.h"

void ModUnitData::buildParameterIds()
{
    parameterIds.clear();
    for (int n = 1; n <= numUnits; ++n)
        parameterIds.add ("mod_unit" + juce::String (n) + "_type");
    for (int n = 1; n <= numUnits; ++n)
        parameterIds.add ("mod_unit" + juce::String (n) + "_onoff");
}

void ModUnitData::storeValue (int index, float value)
{
    // Indices 0..3 are the kinds and 4..7 the switches, matching the ID order; an index of 8 or
    // more is ignored.
    if (index < numUnits)
        type[index].exchange (ParameterValue::toWhole (value));
    else if (index < 2 * numUnits)
        on[index - numUnits].exchange (ParameterValue::toSwitch (value));
}
