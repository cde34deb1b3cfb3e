/*
 * Routes the velocity effect's sixteen IDs, the switch and three five-ID controls, to
 * ModulatedValues. A drawn curve passes from the message thread to the audio thread by swapping
 * buffers under the base class lock.
 */
#include "engine/midifx/MidiFxVeloData.h"

namespace
{
const juce::Identifier velocityTreeType ("MidiFX_Velocity");
constexpr auto velocitySlotLayout = ModulatedValue::SlotLayout::sourcesThenDepths;
const char* const velocityControlIds[] = { "fx_vel_rnd", "fx_vel_rnghi", "fx_vel_rnglo" };
constexpr int velocityIdsPerControl = 5;
} // namespace

void MidiFxVeloData::buildParameterIds()
{
    startIdList (velocityTreeType);
    parameterIds.add ("fx_vel_onoff");
    for (auto* id : velocityControlIds)
        addModulatedIds (id, velocitySlotLayout);
}

void MidiFxVeloData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    // Example: fx_vel_rnghi_modsrc2 is index 8; (8-1)/5 = 1 picks rangeHigh and offset 7 % 5 = 2
    // is source 2.
    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index > 0)
        controls[(index - 1) / velocityIdsPerControl]->store ((index - 1) % velocityIdsPerControl, value, velocitySlotLayout);
}

void MidiFxVeloData::updateModulationActive (int controlIndex)
{
    if (juce::isPositiveAndBelow (controlIndex, 3))
        controls[controlIndex]->updateModulationActive();
}

void MidiFxVeloData::storeToValueTree()
{
    if (state.isValid())
        for (int i = 0; i < 3; ++i)
            controls[i]->writeTo (state, velocityControlIds[i]);
}

void MidiFxVeloData::setVelocityCurve (Curve& newCurve)
{
    const juce::ScopedLock sl (lock);
    // Waits for the lock, unlike the audio-thread side.
    std::swap (curvePoints, newCurve);
    curveChanged.exchange (true);
}

bool MidiFxVeloData::tryTakeVelocityCurve (Curve& buffer)
{
    // Try-lock so the audio thread never waits; after the swap curvePoints holds the caller's
    // former buffer.
    const juce::ScopedTryLock sl (lock);
    if (! sl.isLocked())
        return false;

    std::swap (curvePoints, buffer);
    curveChanged.exchange (false);
    return true;
}
