#include "engine/midifx/MidiFxVeloData.h"

namespace
{
const juce::Identifier treeType ("MidiFX_Velocity");
constexpr auto layout = ModulatedValue::SlotLayout::sourcesThenDepths;
const char* const controlIds[] = { "fx_vel_rnd", "fx_vel_rnghi", "fx_vel_rnglo" };
constexpr int idsPerControl = 5;
} // namespace

void MidiFxVeloData::buildParameterIds()
{
    startIdList (treeType);
    parameterIds.add ("fx_vel_onoff");
    for (auto* id : controlIds)
        addModulatedIds (id, layout);
}

void MidiFxVeloData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index > 0)
        controls[(index - 1) / idsPerControl]->store ((index - 1) % idsPerControl, value, layout);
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
            controls[i]->writeTo (state, controlIds[i]);
}

void MidiFxVeloData::setVelocityCurve (Curve& newCurve)
{
    const juce::ScopedLock sl (lock);
    std::swap (curvePoints, newCurve);
    curveChanged.exchange (true);
}

bool MidiFxVeloData::tryTakeVelocityCurve (Curve& buffer)
{
    const juce::ScopedTryLock sl (lock);
    if (! sl.isLocked())
        return false;

    std::swap (curvePoints, buffer);
    curveChanged.exchange (false);
    return true;
}
