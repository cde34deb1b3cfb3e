/*
 * Maps the transpose effect's seven IDs, the switch at 0, the amount and its slots at 1-5 and MIDI
 * control at 6, onto atomics, and writes the amount control back into the settings tree.
 */
#include "engine/midifx/MidiFxTranspData.h"

namespace
{
const juce::Identifier transposeTreeType ("MidiFX_Transpose");
constexpr auto transposeSlotLayout = ModulatedValue::SlotLayout::sourcesThenDepths;
// After the switch and the five transpose IDs.
constexpr int midiControlIndex = 6;
} // namespace

void MidiFxTranspData::buildParameterIds()
{
    startIdList (transposeTreeType);
    parameterIds.add ("fx_tp_onoff");
    addModulatedIds ("fx_tp", transposeSlotLayout);
    parameterIds.add ("fx_tp_midictrl");
}

void MidiFxTranspData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    // Index 6 is tested before the index > 0 branch, so it sets midiControl rather than reaching
    // transpose.store.
    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index == midiControlIndex)
        midiControl.exchange (ParameterValue::toSwitch (value));
    else if (index > 0)
        transpose.store (index - 1, value, transposeSlotLayout);
}

void MidiFxTranspData::updateModulationActive (int controlIndex)
{
    if (controlIndex == 0)
        transpose.updateModulationActive();
}

void MidiFxTranspData::storeToValueTree()
{
    // Only the transpose control is written; midiBaseNote and the switches are not.
    if (state.isValid())
        transpose.writeTo (state, "fx_tp");
}
