/*
 * Gathers the pointers to every modulation settings record and checks that none is missing.
 * ModRecordSet owns one of each record, builds their parameter IDs, and lends them out as a
 * ModHandlerRecords. Its parameterChanged offers an ID to the records in a fixed order until one
 * claims it.
 */
#include "engine/mod/ModHandlerRecords.h"

bool ModHandlerRecords::isComplete() const noexcept
{
    // A default ModHandlerRecords has only null pointers, so it fails here until fromArrays or an
    // assignment fills it.
    if (unitData == nullptr || macroData == nullptr || displayValues == nullptr)
        return false;

    for (int u = 0; u < numUnits; ++u)
        if (lfo[(size_t) u] == nullptr || probLfo[(size_t) u] == nullptr || stepLfo[(size_t) u] == nullptr
            || mpe[(size_t) u] == nullptr || sah[(size_t) u] == nullptr)
            return false;

    return true;
}

ModRecordSet::ModRecordSet()
{
    unitData.buildParameterIds();
    macroData.buildParameterIds();
    for (int u = 0; u < ModHandlerRecords::numUnits; ++u)
    {
        lfo[u].buildParameterIds (u);
        probLfo[u].buildParameterIds (u);
        stepLfo[u].buildParameterIds (u);
        mpe[u].buildParameterIds (u);
        sah[u].buildParameterIds (u);
        // The tree type is "mpe" plus the unit number, for example "mpe1" for u = 0.
        mpe[u].pointsTree = juce::ValueTree ("mpe" + juce::String (u + 1));
    }
}

ModHandlerRecords ModHandlerRecords::fromArrays (ModUnitData& unitData, ModLfoData* lfo, ModProbLfoData* probLfo,
                                                ModStepLfoData* stepLfo, ModMpeData* mpe, ModSahData* sah,
                                                ModMacroData& macroData, std::atomic<float>* displayValues) noexcept
{
    ModHandlerRecords r;
    r.unitData = &unitData;
    r.macroData = &macroData;
    r.displayValues = displayValues;
    for (size_t u = 0; u < (size_t) numUnits; ++u)
    {
        // Each array must hold at least numUnits records, and element u goes to slot u.
        r.lfo[u] = lfo + u;
        r.probLfo[u] = probLfo + u;
        r.stepLfo[u] = stepLfo + u;
        r.mpe[u] = mpe + u;
        r.sah[u] = sah + u;
    }
    return r;
}

ModHandlerRecords ModRecordSet::records() noexcept
{
    // The result points into this set's own members, so it is valid only while the set lives.
    return ModHandlerRecords::fromArrays (unitData, lfo, probLfo, stepLfo, mpe, sah, macroData, displayValues);
}

bool ModRecordSet::parameterChanged (const juce::String& parameterId, float value)
{
    // The unit and macro records are asked first, then each unit's records from the LFO to the
    // sample-and-hold. The first record that accepts the ID ends the search, and false means that
    // no record knows it.
    if (unitData.parameterChanged (parameterId, value) || macroData.parameterChanged (parameterId, value))
        return true;

    for (int u = 0; u < ModHandlerRecords::numUnits; ++u)
        if (lfo[u].parameterChanged (parameterId, value) || probLfo[u].parameterChanged (parameterId, value)
            || stepLfo[u].parameterChanged (parameterId, value) || mpe[u].parameterChanged (parameterId, value)
            || sah[u].parameterChanged (parameterId, value))
            return true;

    return false;
}
