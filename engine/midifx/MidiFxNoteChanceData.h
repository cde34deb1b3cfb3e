#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// Settings of the note-chance effect: the chance that a candidate note keeps its
// velocity, the candidate range (fractions of 127) with two modulation slots each,
// and the twelve pitch-class keys that make a note a candidate.
class MidiFxNoteChanceData : public MidiFxDataModelBase
{
public:
    static constexpr int numKeys = 12;

    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void updateModulationActive (int controlIndex) override;
    void storeToValueTree() override;

    ModulatedValue chance { 1.0f };
    ModulatedValue targetHigh { 1.0f };
    ModulatedValue targetLow;
    std::atomic<bool> targetKeys[numKeys] { { true }, { true }, { true }, { true }, { true }, { true },
                                            { true }, { true }, { true }, { true }, { true }, { true } };
    std::atomic<bool> keysChanged { true };

private:
    ModulatedValue* controls[3] { &chance, &targetHigh, &targetLow };
};
