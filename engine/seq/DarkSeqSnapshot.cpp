/*
 * Reset, copy and derived state for one Dark snapshot. Copying takes only the step cells and then
 * recomputes the jump summary, so the summary always matches the copied flow states. The pitch
 * flags, by contrast, are copied as they stand.
 */
#include "engine/seq/DarkSeqSnapshot.h"

#include "engine/seq/AtomicCells.h"
#include "engine/seq/ModulationFlag.h"

DarkSeqSnapshot::DarkSeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    resetToDefaults();
}

void DarkSeqSnapshot::resetToDefaults() noexcept
{
    AtomicCells::fill (pitch, 0.0f);
    AtomicCells::fill (pitchModDepth, 0.0);
    AtomicCells::fill (pitchModSource, 0);
    AtomicCells::fill (pitchModActive, false);
    AtomicCells::fill (buttonA, 0);
    AtomicCells::fill (buttonB, 0);
    numJumps.exchange (0);
    // -1 marks "none" for the first jump, the last jump and the stop.
    firstJump.exchange (-1);
    lastJump.exchange (-1);
    stopPosition.exchange (-1);
}

DarkSeqSnapshot& DarkSeqSnapshot::operator= (const DarkSeqSnapshot& s) noexcept
{
    if (&s == this)
        return *this;

    using AtomicCells::copy;
    copy (pitch, s.pitch);
    copy (pitchModDepth, s.pitchModDepth);
    copy (pitchModSource, s.pitchModSource);
    copy (pitchModActive, s.pitchModActive);
    copy (buttonA, s.buttonA);
    copy (buttonB, s.buttonB);
    // The summary is derived from the copied buttonB cells, not copied from the source snapshot.
    updateJumpSummary();
    return *this;
}

void DarkSeqSnapshot::updatePitchFlag (int step) noexcept
{
    ModulationFlag::update (pitchModActive[step], pitchModSource[step], pitchModDepth[step], numSlots);
}

void DarkSeqSnapshot::updateJumpSummary() noexcept
{
    int count = 0, first = -1, last = -1, stop = -1;
    for (int step = 0; step < numSteps; ++step)
    {
        const int flow = buttonB[step].load();
        if (flow == flowJump)
        {
            // The first jump sets first, and each later one overwrites last, so a single jump
            // leaves last at -1. With jumps at steps 2, 5 and 9: count 3, first 2, last 9.
            if (++count == 1)
                first = step;
            else
                last = step;
        }
        else if (flow == flowStop)
        {
            // When several steps stop, the last of them wins; flow values other than 1 and 2 count
            // as neither.
            stop = step;
        }
    }

    numJumps.exchange (count);
    firstJump.exchange (first);
    lastJump.exchange (last);
    stopPosition.exchange (stop);
}
