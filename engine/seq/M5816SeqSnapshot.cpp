/*
 * Sets up and copies one M5816 snapshot. The constructor fixes the snapshot's index and then fills
 * every cell through resetToDefaults. Assignment copies every cell, note cells included, one
 * atomic at a time, and never copies the index.
 */
#include "engine/seq/M5816SeqSnapshot.h"

#include "engine/seq/AtomicCells.h"

M5816SeqSnapshot::M5816SeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    // The index is set in the initialiser, so a new snapshot starts from the same defaults that a
    // later reset restores.
    resetToDefaults();
}

void M5816SeqSnapshot::resetToDefaults() noexcept
{
    resetNoteCells();
    // Each step starts at plainCountCode with all four sub-step notes playing, no ties, no slide
    // or skip, switched on and with probability 1.
    AtomicCells::fill (countCode, plainCountCode);
    AtomicCells::fill (subStepPlay, true);
    AtomicCells::fill (subStepTie, false);
    AtomicCells::fill (slide, 0.0f);
    AtomicCells::fill (skip, 0.0f);
    AtomicCells::fill (on, 1.0f);
    AtomicCells::fill (probability, 1.0f);
}

M5816SeqSnapshot& M5816SeqSnapshot::operator= (const M5816SeqSnapshot& s) noexcept
{
    // Self-assignment returns at once, and index is const, so an assigned snapshot keeps its own
    // slot number.
    if (&s == this)
        return *this;

    copyNoteCellsFrom (s);
    using AtomicCells::copy;
    copy (countCode, s.countCode);
    copy (subStepPlay, s.subStepPlay);
    copy (subStepTie, s.subStepTie);
    copy (slide, s.slide);
    copy (skip, s.skip);
    copy (on, s.on);
    copy (probability, s.probability);
    return *this;
}
