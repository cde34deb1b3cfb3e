#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// Settings of the MIDI-CC effect: eight slots, each a target controller (0 = off,
// t = controller t - 1), a modulatable value 0..1 and its output range.
class MidiFxCcData : public MidiFxDataModelBase
{
public:
    static constexpr int numSlots = 8;

    struct CcSlot
    {
        ModulatedValue ccValue;
        std::atomic<int> ccTarget { 0 };
        std::atomic<float> ccMin { 0.0f };
        std::atomic<float> ccMax { 1.0f };
    };

    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void updateModulationActive (int slotIndex) override;
    void storeToValueTree() override;

    CcSlot slots[numSlots];
};
