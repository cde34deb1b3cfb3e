#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// The recorder's settings and the flags it shares with the recorder panel.
class MidiRecData : public MidiFxDataModelBase
{
public:
    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;

    std::atomic<int> recordLength { 0 };    // bars; 0 means 128
    std::atomic<bool> armed { false };
    std::atomic<bool> takeReady { false };
    juce::Value runState;                   // 1 while the transport runs, for the panel
};
