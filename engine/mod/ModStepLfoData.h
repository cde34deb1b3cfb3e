#pragma once

#include "engine/ParameterIdRecord.h"

#include <juce_data_structures/juce_data_structures.h>

// Settings of one modulation unit's sixteen-step LFO. The step-LFO panel's own
// parameters (the wave picture and the step locks) are not part of this record.
class ModStepLfoData : public ParameterIdRecord
{
public:
    static constexpr int numSteps = 16;

    // Fills the 85 IDs of unit unitIndex + 1 in dispatch order.
    void buildParameterIds (int unitIndex);

    // The step's rate factor in rate mode 1: 0.1 at 0, 1 at 0.5, 20 at 1.
    static float rateFactorFromParameter (float value) noexcept;

    int unitIndex = 0;
    std::atomic<int> stepWave[numSteps] {};
    std::atomic<float> stepValue[numSteps] {};
    std::atomic<int> stepRateIndex[numSteps] {};
    std::atomic<float> stepRateFactor[numSteps];
    std::atomic<float> stepOn[numSteps];
    std::atomic<float> stepRateHz[numSteps] {};   // written by the engine
    std::atomic<int> rateMode { 0 };
    std::atomic<int> speed { 9 };
    std::atomic<int> start { 0 };
    std::atomic<int> size { 15 };
    std::atomic<float> swing { 0.5f };
    std::atomic<bool> speedChanged { true };
    std::atomic<bool> stepRatesChanged { true };

    // The playing step, published by the engine every running block; the message
    // thread relays it into the value that the panel listens to.
    std::atomic<int> displayStep { 0 };
    juce::Value currentStepValue;

    // A request to the unit's step-LFO page, on the message thread: 0 randomises every
    // step row over the active range, 1 clears them; the page then writes -1. The
    // amount is the spread of the randomising, 0 to 1.
    juce::Value actionRequest { juce::var (-1) };
    juce::Value actionAmount { juce::var (1.0) };

    ModStepLfoData();

private:
    void storeValue (int index, float value) override;
};
