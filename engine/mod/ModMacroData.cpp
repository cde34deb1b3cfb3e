/*
 * Names the eight macro parameters and stores each delivered value by its position in the list.
 */
#include "engine/mod/ModMacroData.h"

void ModMacroData::buildParameterIds()
{
    parameterIds.clear();
    for (int k = 1; k <= numMacros; ++k)
        parameterIds.add ("mod_macro" + juce::String (k));
}

void ModMacroData::storeValue (int index, float newValue)
{
    // Indices outside 0..7 are ignored.
    if (juce::isPositiveAndBelow (index, numMacros))
        value[index].exchange (newValue);
}
