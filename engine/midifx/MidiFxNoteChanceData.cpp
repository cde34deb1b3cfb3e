/*
 * Holds the note-chance effect's three modulated controls and twelve key switches, routed by ID
 * position: 0 the switch, 1-15 the controls in five-ID blocks, 16-27 the keys. Key writes also set
 * keysChanged, and storeToValueTree writes controls and keys back into the settings tree.
 */
#include "engine/midifx/MidiFxNoteChanceData.h"

namespace
{
const juce::Identifier noteChanceTreeType ("MidiFX_Chance");
constexpr auto noteChanceSlotLayout = ModulatedValue::SlotLayout::sourcesThenDepths;
const char* const noteChanceControlIds[] = { "fx_chance_ch", "fx_chance_tarhi", "fx_chance_tarlo" };
constexpr int noteChanceIdsPerControl = 5;
// 16, past the switch and three controls of five IDs each.
constexpr int firstKeyIndex = 1 + 3 * noteChanceIdsPerControl;

juce::String keyId (int key) { return "fx_chance_tarkey" + juce::String (key + 1); }
} // namespace

void MidiFxNoteChanceData::buildParameterIds()
{
    startIdList (noteChanceTreeType);
    parameterIds.add ("fx_chance_onoff");
    for (auto* id : noteChanceControlIds)
        addModulatedIds (id, noteChanceSlotLayout);
    for (int key = 0; key < numKeys; ++key)
        parameterIds.add (keyId (key));
}

void MidiFxNoteChanceData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    // Example: fx_chance_tarlo_moddep2 is index 15; (15-1)/5 = 2 picks targetLow and offset 4 is
    // depth 2. Keys are tested before the control branch, so indices 16-27 never reach controls.
    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index >= firstKeyIndex && index < firstKeyIndex + numKeys)
    {
        targetKeys[index - firstKeyIndex].exchange (ParameterValue::toSwitch (value));
        // Set on every key write, even one that repeats the stored value.
        keysChanged.exchange (true);
    }
    else if (index > 0)
        controls[(index - 1) / noteChanceIdsPerControl]->store ((index - 1) % noteChanceIdsPerControl, value, noteChanceSlotLayout);
}

void MidiFxNoteChanceData::updateModulationActive (int controlIndex)
{
    if (juce::isPositiveAndBelow (controlIndex, 3))
        controls[controlIndex]->updateModulationActive();
}

void MidiFxNoteChanceData::storeToValueTree()
{
    if (! state.isValid())
        return;

    // Writes the controls, then the key switches as booleans; the on/off switch is not stored.
    for (int i = 0; i < 3; ++i)
        controls[i]->writeTo (state, noteChanceControlIds[i]);
    for (int key = 0; key < numKeys; ++key)
        state.setProperty (keyId (key), targetKeys[key].load(), nullptr);
}
