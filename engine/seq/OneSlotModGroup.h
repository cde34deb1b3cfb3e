#pragma once

#include "engine/seq/AtomicCells.h"
#include "engine/seq/ModulationFlag.h"

#include <atomic>
#include <cstdint>

// A per-step control with one modulation slot per step (the octave, velocity and
// gate rows of the sixteen-step engines): depth, source and the derived flag.
template <int NumSteps>
struct OneSlotModGroup
{
    std::atomic<float> modDepth[NumSteps];
    std::atomic<int32_t> modSource[NumSteps];
    std::atomic<bool> modActive[NumSteps];

    void reset() noexcept
    {
        AtomicCells::fill (modDepth, 0.0f);
        AtomicCells::fill (modSource, 0);
        AtomicCells::fill (modActive, false);
    }

    void copyFrom (const OneSlotModGroup& other) noexcept
    {
        AtomicCells::copy (modDepth, other.modDepth);
        AtomicCells::copy (modSource, other.modSource);
        AtomicCells::copy (modActive, other.modActive);
    }

    void updateFlag (int step) noexcept
    {
        ModulationFlag::update (modActive[step], &modSource[step], &modDepth[step], 1);
    }
};
