#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

#include <array>

// Settings of the velocity effect: random amount and the velocity range (all 0..1)
// with two modulation slots each, and the velocity curve that the panel draws.
class MidiFxVeloData : public MidiFxDataModelBase
{
public:
    static constexpr int curveSize = 1024;
    using Curve = std::array<float, curveSize>;

    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void updateModulationActive (int controlIndex) override;
    void storeToValueTree() override;

    // Swaps a new curve in (the caller gets the previous buffer back) and flags it.
    void setVelocityCurve (Curve& newCurve);

    // Audio thread: swaps a waiting curve into `buffer` and clears the flag, unless
    // the message thread holds the lock right now (then the curve waits for the
    // next block). Returns whether it was taken.
    bool tryTakeVelocityCurve (Curve& buffer);

    ModulatedValue randomAmount;
    ModulatedValue rangeHigh { 1.0f };
    ModulatedValue rangeLow;
    std::atomic<bool> curveChanged { false };
    Curve curvePoints {};

private:
    ModulatedValue* controls[3] { &randomAmount, &rangeHigh, &rangeLow };
};
