#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// Settings of the MIDI-controller effect: mod wheel and aftertouch (0..1, each with
// a minimum and a span) and pitch bend (-1..1 with its maximum), each value with
// two modulation slots.
class MidiFxMidiCtrlData : public MidiFxDataModelBase
{
public:
    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void updateModulationActive (int controlIndex) override;
    void storeToValueTree() override;

    ModulatedValue modWheel;
    std::atomic<float> modWheelMin { 0.0f };
    std::atomic<float> modWheelMax { 1.0f };
    ModulatedValue aftertouch;
    std::atomic<float> aftertouchMin { 0.0f };
    std::atomic<float> aftertouchMax { 1.0f };
    ModulatedValue pitchBend;
    std::atomic<float> pitchBendMax { 1.0f };
};
