/*
 * Links the MIDI-CC effect's parameter IDs to its slot fields. buildParameterIds fixes the ID
 * order, setParameterValue decodes an ID's position in that list into a slot and field, and
 * storeToValueTree writes the fields back to the state tree. setParameterValue finds nothing until
 * buildParameterIds has filled the list.
 */
#include "engine/midifx/MidiFxCcData.h"

namespace
{
const juce::Identifier treeType ("MidiFX_MidiCC");
constexpr auto layout = ModulatedValue::SlotLayout::sourcesThenDepths;
// Each slot takes one target ID, five modulated-value IDs (offsets 1..5), then max and min, eight
// in all.
constexpr int idsPerSlot = 8;

// Slots are numbered from 1 in IDs, so slot 0 has target1.
juce::String targetId (int slot) { return "fx_ccctrl_target" + juce::String (slot + 1); }
juce::String valueId (int slot)  { return "fx_ccctrl_val" + juce::String (slot + 1); }
} // namespace

void MidiFxCcData::buildParameterIds()
{
    startIdList (treeType);
    // The switch sits at index 0, so slot IDs start at 1.
    parameterIds.add ("fx_ccctrl_onoff");
    for (int slot = 0; slot < numSlots; ++slot)
    {
        parameterIds.add (targetId (slot));
        addModulatedIds (valueId (slot), layout);
        parameterIds.add (valueId (slot) + "max");
        parameterIds.add (valueId (slot) + "min");
    }
}

void MidiFxCcData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    if (index == 0)
    {
        enabled.exchange (ParameterValue::toSwitch (value));
        return;
    }
    // An unknown ID is ignored.
    if (index < 0)
        return;

    // Index 14 gives slot (13) / 8 = 1 and offset 5, the fifth modulated-value entry. Index 9
    // gives slot 1, offset 0, which is its target.
    auto& slot = slots[(index - 1) / idsPerSlot];
    const int offset = (index - 1) % idsPerSlot;

    if (offset == 0)      slot.ccTarget.exchange (ParameterValue::toWhole (value));
    else if (offset <= 5) slot.ccValue.store (offset - 1, value, layout);
    else if (offset == 6) slot.ccMax.exchange (value);
    else                  slot.ccMin.exchange (value);
}

void MidiFxCcData::updateModulationActive (int slotIndex)
{
    if (juce::isPositiveAndBelow (slotIndex, numSlots))
        slots[slotIndex].ccValue.updateModulationActive();
}

void MidiFxCcData::storeToValueTree()
{
    // Without a valid state tree, nothing is written.
    if (! state.isValid())
        return;

    for (int slot = 0; slot < numSlots; ++slot)
    {
        state.setProperty (targetId (slot), slots[slot].ccTarget.load(), nullptr);
        slots[slot].ccValue.writeTo (state, valueId (slot));
        state.setProperty (valueId (slot) + "max", (double) slots[slot].ccMax.load(), nullptr);
        state.setProperty (valueId (slot) + "min", (double) slots[slot].ccMin.load(), nullptr);
    }
}
