#include "engine/midifx/MidiFxOctData.h"

namespace
{
const juce::Identifier treeType ("MidiFX_Octave");
constexpr auto layout = ModulatedValue::SlotLayout::sourcesThenDepths;
} // namespace

void MidiFxOctData::buildParameterIds()
{
    startIdList (treeType);
    parameterIds.add ("fx_oct_onoff");
    addModulatedIds ("fx_oct", layout);
}

void MidiFxOctData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index > 0)
        octave.store (index - 1, value, layout);
}

void MidiFxOctData::updateModulationActive (int controlIndex)
{
    if (controlIndex == 0)
        octave.updateModulationActive();
}

void MidiFxOctData::storeToValueTree()
{
    if (state.isValid())
        octave.writeTo (state, "fx_oct");
}
