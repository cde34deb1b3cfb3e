#pragma once

#include "engine/seq/OneSlotModGroup.h"

#include <atomic>
#include <cstdint>

// One snapshot of the Step16 pattern: sixteen steps with pitch (two modulation
// slots), octave, velocity and gate (one slot each), a step action, a divide or
// repeat switch and a probability.
struct Step16SeqSnapshot
{
    static constexpr int numSteps = 16;
    static constexpr int numSlots = 2;
    static constexpr float defaultVelocity = 0.63f;

    using OneSlotGroup = OneSlotModGroup<numSteps>;

    explicit Step16SeqSnapshot (int32_t snapshotIndex = 0);
    Step16SeqSnapshot (const Step16SeqSnapshot&) = delete;

    Step16SeqSnapshot& operator= (const Step16SeqSnapshot& source) noexcept;
    void resetToDefaults() noexcept;
    void updatePitchFlag (int step) noexcept;
    void updateAllFlags() noexcept;

    const int32_t index;

    std::atomic<float> pitch[numSteps];
    std::atomic<float> pitchModDepth[numSteps][numSlots];
    std::atomic<int32_t> pitchModSource[numSteps][numSlots];
    std::atomic<bool> pitchModActive[numSteps];

    std::atomic<float> octave[numSteps];
    std::atomic<float> velocity[numSteps];
    std::atomic<float> gate[numSteps];
    OneSlotGroup octaveMod, velocityMod, gateMod;

    std::atomic<int32_t> stepAction[numSteps];
    std::atomic<int32_t> stepActionDivMul[numSteps];
    std::atomic<float> probability[numSteps];
};
