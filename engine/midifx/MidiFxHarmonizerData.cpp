/*
 * Maps the harmonizer's 61 IDs (the switch, then per voice a pitch and a velocity control of five
 * IDs each) onto six pairs of ModulatedValues, and writes them back into the settings tree.
 * setParameterValue turns an ID's position into voice, control kind and slot offset.
 */
#include "engine/midifx/MidiFxHarmonizerData.h"

namespace
{
const juce::Identifier harmonizerTreeType ("MidiFX_Harmonizer");
// The harmonizer lists each slot's source and depth together.
constexpr auto harmonizerSlotLayout = ModulatedValue::SlotLayout::slotBySlot;
// The value plus four slot IDs, as added by addModulatedIds.
constexpr int harmonizerIdsPerControl = 5;

juce::String pitchId (int voice)    { return "fx_harm_pshift" + juce::String (voice + 1); }
juce::String velocityId (int voice) { return "fx_harm_vel" + juce::String (voice + 1); }
} // namespace

MidiFxHarmonizerData::MidiFxHarmonizerData()
{
    // Velocity factors start at 1 while pitch shifts keep the default 0.
    for (auto& velocity : voiceVelocity)
        velocity.value.store (1.0f);
}

void MidiFxHarmonizerData::buildParameterIds()
{
    startIdList (harmonizerTreeType);
    parameterIds.add ("fx_harm_onoff");
    for (int voice = 0; voice < numVoices; ++voice)
    {
        addModulatedIds (pitchId (voice), harmonizerSlotLayout);
        addModulatedIds (velocityId (voice), harmonizerSlotLayout);
    }
}

void MidiFxHarmonizerData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    if (index == 0)
    {
        enabled.exchange (ParameterValue::toSwitch (value));
        return;
    }
    if (index < 0)
        return;

    // Example: fx_harm_vel2_moddep1 sits at index 18; (18-1)/5 = 3 gives voice 1, an odd control
    // and so velocity, and offset 17 % 5 = 2, which slotBySlot maps to depth 1.
    const int control = (index - 1) / harmonizerIdsPerControl;
    const int voice = control / 2;
    auto& target = control % 2 == 0 ? pitchShift[voice] : voiceVelocity[voice];
    target.store ((index - 1) % harmonizerIdsPerControl, value, harmonizerSlotLayout);
}

void MidiFxHarmonizerData::updateVoiceModulationActive (int voice, int kind)
{
    // Out-of-range voices are ignored; any kind other than 0 picks velocity.
    if (juce::isPositiveAndBelow (voice, numVoices))
        (kind == 0 ? pitchShift[voice] : voiceVelocity[voice]).updateModulationActive();
}

void MidiFxHarmonizerData::storeToValueTree()
{
    // Writes nothing until buildParameterIds has created the tree; the on/off switch is not
    // written.
    if (state.isValid())
        for (int voice = 0; voice < numVoices; ++voice)
        {
            pitchShift[voice].writeTo (state, pitchId (voice));
            voiceVelocity[voice].writeTo (state, velocityId (voice));
        }
}
