/*
 * Resets and copies one Step16 snapshot, handing the shared note cells to StepNoteCells and
 * handling the step action, switch and probability arrays itself.
 */
#include "engine/seq/Step16SeqSnapshot.h"

#include "engine/seq/AtomicCells.h"

Step16SeqSnapshot::Step16SeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    resetToDefaults();
}

void Step16SeqSnapshot::resetToDefaults() noexcept
{
    resetNoteCells();
    AtomicCells::fill (stepAction, 0);
    AtomicCells::fill (stepActionDivMul, 0);
    AtomicCells::fill (probability, 1.0f);
}

Step16SeqSnapshot& Step16SeqSnapshot::operator= (const Step16SeqSnapshot& s) noexcept
{
    if (&s == this)
        return *this;

    // index is const and keeps its own value; only cell contents are copied.
    copyNoteCellsFrom (s);
    using AtomicCells::copy;
    copy (stepAction, s.stepAction);
    copy (stepActionDivMul, s.stepActionDivMul);
    copy (probability, s.probability);
    return *this;
}
