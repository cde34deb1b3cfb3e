#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// Settings of the transpose effect: the amount in semitones (-12..12) with two
// modulation slots, and whether incoming notes of the MIDI map's transpose zone
// set it. The zone's lowest note is no parameter: the processor writes it from
// the MIDI-map settings (129 = no zone).
class MidiFxTranspData : public MidiFxDataModelBase
{
public:
    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void updateModulationActive (int controlIndex) override;
    void storeToValueTree() override;

    ModulatedValue transpose;
    std::atomic<bool> midiControl { false };
    std::atomic<int> midiBaseNote { 129 };
};
