/*
 * Registers, for a snapshot type, the parameter IDs of pitch with its two slots and of each
 * one-slot control. Each ID is tied to a lambda that returns the atomic cell in a given snapshot.
 * Source and depth IDs carry a second lambda that refreshes that step's active flag, so a change
 * to either keeps the flag matching.
 */
#pragma once

#include "engine/seq/SnapshotParameterMap.h"

// Adds the IDs of the per-step note controls that Step16 and M5816 share, in ID
// order: prefix + "_pitch" + step with its two slots, then each one-slot control
// (stem + step, its source, its depth). OneSlotControls lists { stem, value member,
// modulation group member } in ID order.
template <typename Snapshot, typename OneSlotControls>
void addStepNoteParameterIds (SnapshotParameterMap<Snapshot>& m, const juce::String& prefix,
                              const OneSlotControls& oneSlotControls)
{
    using Kind = typename SnapshotParameterMap<Snapshot>::Kind;
    using Cells = typename SnapshotParameterMap<Snapshot>::Cells;
    using S = Snapshot;
    auto num = [] (int n) { return juce::String (n); };
    const auto pitchStem = prefix + "_pitch";

    for (int s = 1; s <= S::numSteps; ++s)
        m.add (pitchStem + num (s), Kind::value, [s] (S& snap) { Cells c; c.f = &snap.pitch[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        for (int j = 1; j <= S::numSlots; ++j)
            m.add (pitchStem + num (s) + "_modsrc" + num (j), Kind::source,
                   [s, j] (S& snap) { Cells c; c.i = &snap.pitchModSource[s - 1][j - 1]; return c; },
                   [s] (S& snap) { snap.updatePitchFlag (s - 1); });
    for (int s = 1; s <= S::numSteps; ++s)
        for (int j = 1; j <= S::numSlots; ++j)
            m.add (pitchStem + num (s) + "_moddep" + num (j), Kind::depth,
                   [s, j] (S& snap) { Cells c; c.f = &snap.pitchModDepth[s - 1][j - 1]; return c; },
                   [s] (S& snap) { snap.updatePitchFlag (s - 1); });

    for (const auto& control : oneSlotControls)
    {
        // The member pointers are copied into locals so the lambdas capture them by value and do
        // not refer to the control table.
        const auto value = control.value;
        const auto group = control.group;
        for (int s = 1; s <= S::numSteps; ++s)
            m.add (control.stem + num (s), Kind::value, [value, s] (S& snap) { Cells c; c.f = &(snap.*value)[s - 1]; return c; });
        for (int s = 1; s <= S::numSteps; ++s)
            m.add (control.stem + num (s) + "_modsrc1", Kind::source,
                   [group, s] (S& snap) { Cells c; c.i = &(snap.*group).modSource[s - 1]; return c; },
                   [group, s] (S& snap) { (snap.*group).updateFlag (s - 1); });
        for (int s = 1; s <= S::numSteps; ++s)
            m.add (control.stem + num (s) + "_moddep1", Kind::depth,
                   [group, s] (S& snap) { Cells c; c.f = &(snap.*group).modDepth[s - 1]; return c; },
                   [group, s] (S& snap) { (snap.*group).updateFlag (s - 1); });
    }
}
