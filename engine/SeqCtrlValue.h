#pragma once

#include "engine/seq/ModulationFlag.h"

#include <atomic>
#include <cstdint>

// One modulatable control inside a snapshot of the shared sequencer controls. Written
// by the parameter thread with atomic exchanges, read field by field on the audio thread.
struct SeqCtrlValue
{
    static constexpr int numSlots = 2;

    std::atomic<float> value { 0.0f };
    std::atomic<float> modDepth[numSlots] { { 0.0f }, { 0.0f } };
    // The depth as the user set it, before any response curve: what a snapshot
    // writes back to the host parameters, so that switching snapshots keeps it.
    std::atomic<float> plainDepth[numSlots] { { 0.0f }, { 0.0f } };
    std::atomic<int32_t> modSource[numSlots] { { 0 }, { 0 } };
    std::atomic<bool> modActive { false };

    // A slot modulates when it has a source and a depth other than 0.
    bool isSlotActive (int slot) const noexcept
    {
        return modSource[slot].load() >= 1 && modDepth[slot].load() != 0.0f;
    }

    void updateModActive() noexcept
    {
        ModulationFlag::update (modActive, modSource, modDepth, numSlots);
    }

    void resetTo (float initialValue) noexcept
    {
        value.exchange (initialValue);
        for (int slot = 0; slot < numSlots; ++slot)
        {
            modDepth[slot].exchange (0.0f);
            plainDepth[slot].exchange (0.0f);
            modSource[slot].exchange (0);
        }
        modActive.exchange (false);
    }

    void copyFrom (const SeqCtrlValue& other) noexcept
    {
        value.exchange (other.value.load());
        modActive.exchange (other.modActive.load());
        for (int slot = 0; slot < numSlots; ++slot)
        {
            modDepth[slot].exchange (other.modDepth[slot].load());
            plainDepth[slot].exchange (other.plainDepth[slot].load());
            modSource[slot].exchange (other.modSource[slot].load());
        }
    }
};
