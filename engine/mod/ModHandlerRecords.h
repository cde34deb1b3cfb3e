#pragma once

#include "engine/mod/ModLfoData.h"
#include "engine/mod/ModMacroData.h"
#include "engine/mod/ModMpeData.h"
#include "engine/mod/ModProbLfoData.h"
#include "engine/mod/ModSahData.h"
#include "engine/mod/ModStepLfoData.h"
#include "engine/mod/ModUnitData.h"

#include <array>
#include <atomic>
#include <memory>

// Where the modulation handler finds its settings: the unit record, for each of the
// four units its five modulator records, the macros, and the four atomics that
// receive the units' display values. All owned by the processor.
struct ModHandlerRecords
{
    static constexpr int numUnits = ModUnitData::numUnits;

    ModUnitData* unitData = nullptr;
    std::array<ModLfoData*, numUnits> lfo {};
    std::array<ModProbLfoData*, numUnits> probLfo {};
    std::array<ModStepLfoData*, numUnits> stepLfo {};
    std::array<ModMpeData*, numUnits> mpe {};
    std::array<ModSahData*, numUnits> sah {};
    ModMacroData* macroData = nullptr;
    std::atomic<float>* displayValues = nullptr;   // numUnits of them

    bool isComplete() const noexcept;

    // From arrays of numUnits records each (element u belongs to unit u + 1).
    static ModHandlerRecords fromArrays (ModUnitData& unitData, ModLfoData* lfo, ModProbLfoData* probLfo,
                                         ModStepLfoData* stepLfo, ModMpeData* mpe, ModSahData* sah,
                                         ModMacroData& macroData, std::atomic<float>* displayValues) noexcept;
};

// A complete set of records with their parameter IDs built, for a handler that is
// not given the processor's (the stand-alone main engine, tests).
class ModRecordSet
{
public:
    ModRecordSet();

    ModHandlerRecords records() noexcept;

    ModUnitData unitData;
    ModLfoData lfo[ModHandlerRecords::numUnits];
    ModProbLfoData probLfo[ModHandlerRecords::numUnits];
    ModStepLfoData stepLfo[ModHandlerRecords::numUnits];
    ModMpeData mpe[ModHandlerRecords::numUnits];
    ModSahData sah[ModHandlerRecords::numUnits];
    ModMacroData macroData;
    std::atomic<float> displayValues[ModHandlerRecords::numUnits] {};

    // Offers a parameter change to every record, as the processor's routing does.
    bool parameterChanged (const juce::String& parameterId, float value);
};
