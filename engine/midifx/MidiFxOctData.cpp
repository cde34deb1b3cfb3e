/*
 * Maps the octave effect's six IDs, the switch at 0 and the octave control's value and slots at
 * 1-5, onto enabled and one ModulatedValue, and writes that control back into the settings tree.
 */
#include "engine/midifx/MidiFxOctData.h"

namespace
{
const juce::Identifier octaveTreeType ("MidiFX_Octave");
constexpr auto octaveSlotLayout = ModulatedValue::SlotLayout::sourcesThenDepths;
} // namespace

void MidiFxOctData::buildParameterIds()
{
    startIdList (octaveTreeType);
    parameterIds.add ("fx_oct_onoff");
    addModulatedIds ("fx_oct", octaveSlotLayout);
}

void MidiFxOctData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index > 0)
        octave.store (index - 1, value, octaveSlotLayout);
}

void MidiFxOctData::updateModulationActive (int controlIndex)
{
    // Only control 0 exists; other indices are ignored.
    if (controlIndex == 0)
        octave.updateModulationActive();
}

void MidiFxOctData::storeToValueTree()
{
    // Writes nothing before buildParameterIds has created the tree; the switch is not written.
    if (state.isValid())
        octave.writeTo (state, "fx_oct");
}
