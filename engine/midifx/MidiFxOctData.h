#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// Settings of the octave effect: the octave shift (-2..2) with two modulation slots.
class MidiFxOctData : public MidiFxDataModelBase
{
public:
    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void updateModulationActive (int controlIndex) override;
    void storeToValueTree() override;

    ModulatedValue octave;
};
