#pragma once

#include <atomic>
#include <cstdint>

// A control's modulation-active flag is derived, never stored on its own: it is set
// while one of its slots has a source of 1 or more and a depth other than 0 (a depth
// that is not a number counts as other than 0). Every model recomputes its flags
// through this rule whenever a source or depth changes, and after reading a tree.
namespace ModulationFlag
{
template <typename DepthType>
bool anySlotActive (const std::atomic<int32_t>* sources, const std::atomic<DepthType>* depths, int numSlots) noexcept
{
    for (int slot = 0; slot < numSlots; ++slot)
        if (sources[slot].load() >= 1 && depths[slot].load() != DepthType (0))
            return true;

    return false;
}

template <typename DepthType>
void update (std::atomic<bool>& flag, const std::atomic<int32_t>* sources, const std::atomic<DepthType>* depths, int numSlots) noexcept
{
    flag.exchange (anySlotActive (sources, depths, numSlots));
}

// The OR of a set of item flags (the Hexa weight sets keep one for the whole set).
inline void updateAny (std::atomic<bool>& anyFlag, const std::atomic<bool>* itemFlags, int numItems) noexcept
{
    bool any = false;
    for (int i = 0; i < numItems; ++i)
        any = any || itemFlags[i].load();
    anyFlag.exchange (any);
}
} // namespace ModulationFlag
