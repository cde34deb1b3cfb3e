/*
 * Stores the note-echo effect's 39 parameters, which use no ModulatedValue: four values each with
 * one ModulationSlot, eight steps in three families, and the free time and sync switch.
 * setParameterValue splits an ID's index into bands: 0 switch, 1-12 the slotted controls in
 * threes, 13-36 the steps, 37 free time, 38 sync. storeToValueTree writes the atomics back under
 * their IDs in an order of its own.
 */
#include "engine/midifx/MidiFxNoteEchoData.h"

namespace
{
const juce::Identifier noteEchoTreeType ("MidiFX_NoteEcho");
// Right after the switch and the four controls' three IDs each (1 + 4 × 3).
constexpr int firstStepIndex = 13;
// 13 + 3 × 8 = 37, after the three step families.
constexpr int freeTimeIndex = firstStepIndex + 3 * MidiFxNoteEchoData::numSteps;
constexpr int syncIndex = freeTimeIndex + 1;

// Each of the four slotted controls: its value ID and its slot's IDs. The delay's
// source ID reads "delayt" while its depth ID reads "delay".
struct SlottedControl
{
    const char* valueId;
    const char* sourceId;
    const char* depthId;
};

// Order matters: setParameterValue pairs these rows by position with syncedTime, timeOffset,
// repeatCount and pitchStep, and storeToValueTree pairs them with the four slots.
const SlottedControl slottedControls[] = {
    { "fx_necho_delay_stime", "fx_necho_delayt_modsrc1", "fx_necho_delay_moddep1" },
    { "fx_necho_offset", "fx_necho_offset_modsrc1", "fx_necho_offset_moddep1" },
    { "fx_necho_repeat", "fx_necho_repeat_modsrc1", "fx_necho_repeat_moddep1" },
    { "fx_necho_pitch", "fx_necho_pitch_modsrc1", "fx_necho_pitch_moddep1" },
};

// Each family gets IDs suffixed 1..8, added family by family.
const char* const stepFamilies[] = { "fx_necho_stepvel", "fx_necho_steponoff", "fx_necho_stepshift" };
} // namespace

MidiFxNoteEchoData::MidiFxNoteEchoData()
{
    // The header gives these two arrays no initial values, so every step starts here at velocity 1
    // and switched on.
    for (int i = 0; i < numSteps; ++i)
    {
        stepVelocity[i].store (1.0f);
        stepOn[i].store (true);
    }
}

void MidiFxNoteEchoData::buildParameterIds()
{
    startIdList (noteEchoTreeType);
    parameterIds.add ("fx_necho_onoff");
    for (const auto& control : slottedControls)
        parameterIds.addArray ({ control.valueId, control.sourceId, control.depthId });
    for (auto* family : stepFamilies)
        for (int step = 1; step <= numSteps; ++step)
            parameterIds.add (family + juce::String (step));
    // Added after the steps although saved next to the synced time; moving them would shift
    // freeTimeIndex and syncIndex.
    parameterIds.add ("fx_necho_delay_ftime");
    parameterIds.add ("fx_necho_delay_sync");
}

void MidiFxNoteEchoData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    if (index < 0)
        return;

    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index < firstStepIndex)
    {
        std::atomic<float>* values[] = { &syncedTime, &timeOffset, &repeatCount, &pitchStep };
        ModulationSlot* slots[] = { &delaySlot, &offsetSlot, &repeatSlot, &pitchSlot };
        // Example: fx_necho_repeat_moddep1 is index 9; (9-1)/3 = 2 picks the repeat row and 8 % 3
        // = 2 sets repeatSlot's depth.
        const int control = (index - 1) / 3;

        switch ((index - 1) % 3)
        {
            case 0: values[control]->exchange (value); break;
            case 1: slots[control]->source.exchange (ParameterValue::toWhole (value)); break;
            default: slots[control]->depth.exchange (value); break;
        }
    }
    else if (index < freeTimeIndex)
    {
        // Example: fx_necho_steponoff3 is index 23; 23 - 13 = 10, so 10 % 8 = 2 is step 3 and 10 /
        // 8 = 1 the on/off family.
        const int step = (index - firstStepIndex) % numSteps;
        switch ((index - firstStepIndex) / numSteps)
        {
            case 0: stepVelocity[step].exchange (value); break;
            case 1: stepOn[step].exchange (ParameterValue::toSwitch (value)); break;
            default: stepShift[step].exchange (value); break;
        }
    }
    else if (index == freeTimeIndex)
        freeTime.exchange (value);
    else if (index == syncIndex)
        syncToHost.exchange (ParameterValue::toSwitch (value));
}

void MidiFxNoteEchoData::storeToValueTree()
{
    if (! state.isValid())
        return;

    // The on/off switch is not written; each value goes under its value ID, and slot properties
    // come last.
    state.setProperty ("fx_necho_delay_stime", (double) syncedTime.load(), nullptr);
    state.setProperty ("fx_necho_delay_ftime", (double) freeTime.load(), nullptr);
    state.setProperty ("fx_necho_offset", (double) timeOffset.load(), nullptr);
    state.setProperty ("fx_necho_repeat", (double) repeatCount.load(), nullptr);
    state.setProperty ("fx_necho_pitch", (double) pitchStep.load(), nullptr);
    state.setProperty ("fx_necho_delay_sync", syncToHost.load(), nullptr);

    for (int i = 0; i < numSteps; ++i)
    {
        const juce::String step (i + 1);
        state.setProperty ("fx_necho_stepvel" + step, (double) stepVelocity[i].load(), nullptr);
        state.setProperty ("fx_necho_steponoff" + step, stepOn[i].load(), nullptr);
        state.setProperty ("fx_necho_stepshift" + step, (double) stepShift[i].load(), nullptr);
    }

    const ModulationSlot* slots[] = { &delaySlot, &offsetSlot, &repeatSlot, &pitchSlot };
    for (int i = 0; i < 4; ++i)
    {
        // Source and depth IDs come from slottedControls, so the delay's source is saved as
        // fx_necho_delayt_modsrc1.
        state.setProperty (slottedControls[i].sourceId, slots[i]->source.load(), nullptr);
        state.setProperty (slottedControls[i].depthId, (double) slots[i]->depth.load(), nullptr);
    }
}
