/*
 * Resets, copies and flag updates for one Acid snapshot, each done cell by cell through
 * AtomicCells so that every field stays an atomic the audio thread can read while it changes. The
 * five StepGroups share one reset, one copy and one flag routine, and updateAllFlags runs the flag
 * routine over every step of every group.
 */
#include "engine/seq/AcidSeqSnapshot.h"

#include "engine/seq/AtomicCells.h"
#include "engine/seq/ModulationFlag.h"

#include <initializer_list>

void AcidSeqSnapshot::StepGroup::reset() noexcept
{
    AtomicCells::fill (modDepth, 0.0f);
    AtomicCells::fill (modSource, 0);
    AtomicCells::fill (modActive, false);
}

void AcidSeqSnapshot::StepGroup::copyFrom (const StepGroup& other) noexcept
{
    AtomicCells::copy (modDepth, other.modDepth);
    AtomicCells::copy (modSource, other.modSource);
    AtomicCells::copy (modActive, other.modActive);
}

void AcidSeqSnapshot::StepGroup::updateFlag (int step) noexcept
{
    // A step's flag is derived by ModulationFlag from that step's two sources and two depths.
    ModulationFlag::update (modActive[step], modSource[step], modDepth[step], numSlots);
}

AcidSeqSnapshot::AcidSeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    // The constructor runs the same reset, so a new snapshot matches one that has been reset
    // later.
    resetToDefaults();
}

void AcidSeqSnapshot::resetToDefaults() noexcept
{
    AtomicCells::fill (pitch, 0.0f);
    AtomicCells::fill (octave, 0.0f);
    AtomicCells::fill (accent, 0.0f);
    AtomicCells::fill (slide, 0.0f);
    AtomicCells::fill (on, true);
    AtomicCells::fill (probability, 1.0f);

    // The same five groups, in the same order, are walked by updateAllFlags.
    for (auto* group : { &pitchMod, &octaveMod, &accentMod, &slideMod, &onMod })
        group->reset();
}

AcidSeqSnapshot& AcidSeqSnapshot::operator= (const AcidSeqSnapshot& s) noexcept
{
    // The guard makes self-assignment return at once, skipping the cell-by-cell copy.
    if (&s == this)
        return *this;

    // index is left alone: it is const and names the snapshot's slot.
    AtomicCells::copy (pitch, s.pitch);
    AtomicCells::copy (octave, s.octave);
    AtomicCells::copy (accent, s.accent);
    AtomicCells::copy (slide, s.slide);
    AtomicCells::copy (on, s.on);
    AtomicCells::copy (probability, s.probability);
    pitchMod.copyFrom (s.pitchMod);
    octaveMod.copyFrom (s.octaveMod);
    accentMod.copyFrom (s.accentMod);
    slideMod.copyFrom (s.slideMod);
    onMod.copyFrom (s.onMod);
    return *this;
}

void AcidSeqSnapshot::updateAllFlags() noexcept
{
    for (int step = 0; step < numSteps; ++step)
        for (auto* group : { &pitchMod, &octaveMod, &accentMod, &slideMod, &onMod })
            group->updateFlag (step);
}
