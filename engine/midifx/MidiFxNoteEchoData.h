#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

// Settings of the note-echo effect: delay (synced in sixteenths or free), time
// offset, repeat count, pitch step, eight per-repeat steps (velocity factor,
// on/off, time shift) and four modulation slots that are stored and saved.
class MidiFxNoteEchoData : public MidiFxDataModelBase
{
public:
    static constexpr int numSteps = 8;

    MidiFxNoteEchoData();

    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void storeToValueTree() override;

    std::atomic<float> syncedTime { 0.0f };
    std::atomic<float> freeTime { 0.0f };
    std::atomic<bool> syncToHost { true };
    std::atomic<float> timeOffset { 0.0f };
    std::atomic<float> repeatCount { 0.0f };
    std::atomic<float> pitchStep { 0.0f };
    std::atomic<float> stepVelocity[numSteps];
    std::atomic<bool> stepOn[numSteps];
    std::atomic<float> stepShift[numSteps] {};
    ModulationSlot delaySlot, offsetSlot, repeatSlot, pitchSlot;
};
