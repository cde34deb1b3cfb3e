#pragma once

#include "engine/seq/StepNoteCells.h"

#include <atomic>
#include <cstdint>

// One snapshot of the Step16 pattern: sixteen steps with pitch (two modulation
// slots), octave, velocity and gate (one slot each), a step action, a divide or
// repeat switch and a probability.
struct Step16SeqSnapshot : StepNoteCells
{

    explicit Step16SeqSnapshot (int32_t snapshotIndex = 0);
    Step16SeqSnapshot (const Step16SeqSnapshot&) = delete;

    Step16SeqSnapshot& operator= (const Step16SeqSnapshot& source) noexcept;
    void resetToDefaults() noexcept;

    const int32_t index;

    std::atomic<int32_t> stepAction[numSteps];
    std::atomic<int32_t> stepActionDivMul[numSteps];
    std::atomic<float> probability[numSteps];
};
