#pragma once

#include "engine/seq/StepNoteCells.h"

#include <atomic>
#include <cstdint>

// One snapshot of the M5816 stage pattern: sixteen steps with pitch (two modulation
// slots), octave, velocity and gate (one slot each), a count code that divides or
// holds the step, play and tie switches for its notes, and slide, skip, on and
// probability.
struct M5816SeqSnapshot : StepNoteCells
{
    static constexpr int numSubSteps = 4;
    static constexpr int numTies = 3;
    static constexpr int plainCountCode = 3;

    explicit M5816SeqSnapshot (int32_t snapshotIndex = 0);
    M5816SeqSnapshot (const M5816SeqSnapshot&) = delete;

    M5816SeqSnapshot& operator= (const M5816SeqSnapshot& source) noexcept;
    void resetToDefaults() noexcept;

    const int32_t index;

    std::atomic<int32_t> countCode[numSteps];
    std::atomic<bool> subStepPlay[numSteps][numSubSteps];
    std::atomic<bool> subStepTie[numSteps][numTies];
    std::atomic<float> slide[numSteps];
    std::atomic<float> skip[numSteps];
    std::atomic<float> on[numSteps];
    std::atomic<float> probability[numSteps];
};
