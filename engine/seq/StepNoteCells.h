#pragma once

#include "engine/seq/OneSlotModGroup.h"

#include <atomic>
#include <cstdint>

// The per-step note controls the two sixteen-step patterns (Step16, M5816) share:
// pitch with two modulation slots, octave, velocity and gate with one slot each.
struct StepNoteCells
{
    static constexpr int numSteps = 16;
    static constexpr int numSlots = 2;
    static constexpr float defaultVelocity = 0.63f;

    using OneSlotGroup = OneSlotModGroup<numSteps>;

    StepNoteCells() = default;
    StepNoteCells (const StepNoteCells&) = delete;

    void resetNoteCells() noexcept;
    void copyNoteCellsFrom (const StepNoteCells& source) noexcept;
    void updatePitchFlag (int step) noexcept;
    void updateAllFlags() noexcept;

    std::atomic<float> pitch[numSteps];
    std::atomic<float> pitchModDepth[numSteps][numSlots];
    std::atomic<int32_t> pitchModSource[numSteps][numSlots];
    std::atomic<bool> pitchModActive[numSteps];

    std::atomic<float> octave[numSteps];
    std::atomic<float> velocity[numSteps];
    std::atomic<float> gate[numSteps];
    OneSlotGroup octaveMod, velocityMod, gateMod;
};
