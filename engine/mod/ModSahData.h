#pragma once

#include "engine/ParameterIdRecord.h"

// Settings of one modulation unit's sample-and-hold source and clock. Rate and
// sync changes raise a flag that the engine clears when it recomputes its rates.
class ModSahData : public ParameterIdRecord
{
public:
    // Fills the 7 IDs of unit unitIndex + 1 in dispatch order.
    void buildParameterIds (int unitIndex);

    std::atomic<int> sourceWave { 4 };
    std::atomic<float> sourceRate { 0.5f };
    std::atomic<bool> sourceSync { false };
    std::atomic<float> sourcePhase { 0.0f };
    std::atomic<float> clockRate { 0.5f };
    std::atomic<bool> clockSync { false };
    std::atomic<float> smooth { 0.0f };
    std::atomic<bool> sourceRateChanged { true };
    std::atomic<bool> clockRateChanged { true };
    std::atomic<float> displayValues[2] { { 0.0f }, { 0.0f } };

private:
    void storeValue (int index, float value) override;
};
