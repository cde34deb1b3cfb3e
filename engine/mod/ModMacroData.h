#pragma once

#include "engine/ParameterIdRecord.h"

// The eight macro values as the parameters deliver them: macros 1 to 4 are knobs
// (continuous), 5 to 8 buttons (0 or 1).
class ModMacroData : public ParameterIdRecord
{
public:
    static constexpr int numMacros = 8;

    // Fills "mod_macro" + k for k = 1..8.
    void buildParameterIds();

    std::atomic<float> value[numMacros] {};

private:
    void storeValue (int index, float newValue) override;
};
