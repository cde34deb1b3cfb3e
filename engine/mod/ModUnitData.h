#pragma once

#include "engine/ParameterIdRecord.h"

// The kind and on/off switch of the four modulation units. The kind selects the
// modulator: 0 LFO, 1 probability LFO, 2 step LFO, 3 MPE envelope, 4 sample-and-hold.
class ModUnitData : public ParameterIdRecord
{
public:
    static constexpr int numUnits = 4;

    // Fills "mod_unit" + n + "_type" for n = 1..4, then "mod_unit" + n + "_onoff".
    void buildParameterIds();

    std::atomic<int> type[numUnits] {};
    std::atomic<bool> on[numUnits] { { true }, { false }, { false }, { false } };

private:
    void storeValue (int index, float value) override;
};
