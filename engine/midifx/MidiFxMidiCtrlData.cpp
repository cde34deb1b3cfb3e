/*
 * Routes the MIDI-controller effect's 21 IDs to three ModulatedValues and their range atomics by
 * fixed index bands, and writes the same values into the settings tree. The bands in
 * setParameterValue depend on the exact order in which buildParameterIds adds the IDs.
 */
#include "engine/midifx/MidiFxMidiCtrlData.h"

namespace
{
const juce::Identifier midiCtrlTreeType ("MidiFX_MidiCtrl");
constexpr auto midiCtrlSlotLayout = ModulatedValue::SlotLayout::sourcesThenDepths;
} // namespace

void MidiFxMidiCtrlData::buildParameterIds()
{
    startIdList (midiCtrlTreeType);
    parameterIds.add ("fx_midictrl_onoff");
    addModulatedIds ("fx_midictrl_mw", midiCtrlSlotLayout);
    // Min and max follow each control's five IDs, which is why the aftertouch band starts at 8 and
    // pitch bend at 15.
    parameterIds.addArray ({ "fx_midictrl_mwmin", "fx_midictrl_mwmax" });
    addModulatedIds ("fx_midictrl_at", midiCtrlSlotLayout);
    parameterIds.addArray ({ "fx_midictrl_atmin", "fx_midictrl_atmax" });
    addModulatedIds ("fx_midictrl_pb", midiCtrlSlotLayout);
    parameterIds.add ("fx_midictrl_pbmax");
}

void MidiFxMidiCtrlData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);

    // Bands: 0 switch, 1-5 mod wheel, 6-7 its range, 8-12 aftertouch, 13-14 its range, 15-19 pitch
    // bend, 20 its maximum. An unknown ID (index -1) falls into the mod-wheel branch with offset
    // -2, which store's default case ignores; indices above 20 match nothing.
    if (index == 0)         enabled.exchange (ParameterValue::toSwitch (value));
    else if (index <= 5)    modWheel.store (index - 1, value, midiCtrlSlotLayout);
    else if (index == 6)    modWheelMin.exchange (value);
    else if (index == 7)    modWheelMax.exchange (value);
    else if (index <= 12)   aftertouch.store (index - 8, value, midiCtrlSlotLayout);
    else if (index == 13)   aftertouchMin.exchange (value);
    else if (index == 14)   aftertouchMax.exchange (value);
    else if (index <= 19)   pitchBend.store (index - 15, value, midiCtrlSlotLayout);
    else if (index == 20)   pitchBendMax.exchange (value);
}

void MidiFxMidiCtrlData::updateModulationActive (int controlIndex)
{
    // controlIndex 0 is the mod wheel, 1 aftertouch, 2 pitch bend; other indices are ignored.
    ModulatedValue* controls[] = { &modWheel, &aftertouch, &pitchBend };
    if (juce::isPositiveAndBelow (controlIndex, 3))
        controls[controlIndex]->updateModulationActive();
}

void MidiFxMidiCtrlData::storeToValueTree()
{
    // Properties follow the ID order, without the on/off switch.
    if (! state.isValid())
        return;

    modWheel.writeTo (state, "fx_midictrl_mw");
    state.setProperty ("fx_midictrl_mwmin", (double) modWheelMin.load(), nullptr);
    state.setProperty ("fx_midictrl_mwmax", (double) modWheelMax.load(), nullptr);
    aftertouch.writeTo (state, "fx_midictrl_at");
    state.setProperty ("fx_midictrl_atmin", (double) aftertouchMin.load(), nullptr);
    state.setProperty ("fx_midictrl_atmax", (double) aftertouchMax.load(), nullptr);
    pitchBend.writeTo (state, "fx_midictrl_pb");
    state.setProperty ("fx_midictrl_pbmax", (double) pitchBendMax.load(), nullptr);
}
