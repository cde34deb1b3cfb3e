#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// Settings of the harmonizer: six voices, each a pitch shift in semitones and a
// velocity factor, both with two modulation slots.
class MidiFxHarmonizerData : public MidiFxDataModelBase
{
public:
    static constexpr int numVoices = 6;

    MidiFxHarmonizerData();

    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void storeToValueTree() override;

    // kind 0: the voice's pitch slots, 1: its velocity slots.
    void updateVoiceModulationActive (int voice, int kind);

    ModulatedValue pitchShift[numVoices];
    ModulatedValue voiceVelocity[numVoices];
};
