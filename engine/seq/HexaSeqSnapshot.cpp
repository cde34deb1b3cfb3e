/*
 * Holds the defaults, copying and derived flags of one Hexa snapshot. resetPattern puts every
 * weight set back to a one-hot start, pitch to zero, and clears every source and depth and the
 * per-entry flags of the pitch, step, center and octave sets. The update functions derive each
 * entry's modulation flag from its sources and depths through ModulationFlag::update. For the
 * step, center and octave sets they also derive one Any flag from the per-entry flags. Callers
 * store a source or depth and then run the matching update, as HexaSeqData's hooks do;
 * updateAllFlags runs all of them.
 */
#include "engine/seq/HexaSeqSnapshot.h"

#include "engine/seq/AtomicCells.h"
#include "engine/seq/ModulationFlag.h"

// The index is fixed here, and assignment never changes it.
HexaSeqSnapshot::HexaSeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    resetPattern();
    AtomicCells::fill (triggerProbabilityModDepth, 0.0);
    AtomicCells::fill (triggerProbabilityModSource, 0);
    AtomicCells::fill (slurProbabilityModDepth, 0.0f);
    AtomicCells::fill (slurProbabilityModSource, 0);
    AtomicCells::fill (accentProbabilityModDepth, 0.0f);
    AtomicCells::fill (accentProbabilityModSource, 0);
    AtomicCells::fill (triggerProbabilityModDepthPlain, 0.0f);
    AtomicCells::fill (slurProbabilityModDepthPlain, 0.0f);
    AtomicCells::fill (accentProbabilityModDepthPlain, 0.0f);
}

// Each weight set starts one-hot: step action entry 0, center step action cell 1 and octave entry
// 2 are set to 1.0, the rest to 0.0. The probability values and all Any and probability flags are
// left as they are.
void HexaSeqSnapshot::resetPattern() noexcept
{
    using namespace AtomicCells;

    fill (pitch, 0.0f);
    fill (pitchModDepth, 0.0f);
    fill (pitchModDepthPlain, 0.0f);
    fill (pitchModSource, 0);
    fill (pitchModActive, false);

    for (int k = 0; k < numStepActions; ++k)
        stepAction[k].exchange (k == 0 ? 1.0f : 0.0f);
    fill (stepActionModDepth, 0.0f);
    fill (stepActionModDepthPlain, 0.0f);
    fill (stepActionModSource, 0);
    fill (stepActionModActive, false);

    for (int m = 0; m < numCells; ++m)
        centerStepAction[m].exchange (m == 1 ? 1.0f : 0.0f);
    fill (centerStepActionModDepth, 0.0f);
    fill (centerStepActionModDepthPlain, 0.0f);
    fill (centerStepActionModSource, 0);
    fill (centerStepActionModActive, false);

    for (int k = 0; k < numOctaves; ++k)
        stepOctave[k].exchange (k == 2 ? 1.0f : 0.0f);
    fill (stepOctaveModDepth, 0.0f);
    fill (stepOctaveModDepthPlain, 0.0f);
    fill (stepOctaveModSource, 0);
    fill (stepOctaveModActive, false);

    // The probabilities' sources and depths go back to none as well.
    fill (triggerProbabilityModDepth, 0.0);
    fill (triggerProbabilityModDepthPlain, 0.0f);
    fill (triggerProbabilityModSource, 0);
    fill (slurProbabilityModDepth, 0.0f);
    fill (slurProbabilityModDepthPlain, 0.0f);
    fill (slurProbabilityModSource, 0);
    fill (accentProbabilityModDepth, 0.0f);
    fill (accentProbabilityModDepthPlain, 0.0f);
    fill (accentProbabilityModSource, 0);
}

// Every field is copied, flags and plain depths included, so the copy needs no flag update; index
// is const and keeps this snapshot's own number.
HexaSeqSnapshot& HexaSeqSnapshot::operator= (const HexaSeqSnapshot& s) noexcept
{
    if (&s == this)
        return *this;

    using AtomicCells::copy;
    copy (pitch, s.pitch); copy (pitchModDepth, s.pitchModDepth); copy (pitchModSource, s.pitchModSource); copy (pitchModActive, s.pitchModActive);
    copy (stepAction, s.stepAction); copy (stepActionModDepth, s.stepActionModDepth);
    copy (stepActionModSource, s.stepActionModSource); copy (stepActionModActive, s.stepActionModActive);
    copy (centerStepAction, s.centerStepAction); copy (centerStepActionModDepth, s.centerStepActionModDepth);
    copy (centerStepActionModSource, s.centerStepActionModSource); copy (centerStepActionModActive, s.centerStepActionModActive);
    copy (stepOctave, s.stepOctave); copy (stepOctaveModDepth, s.stepOctaveModDepth);
    copy (stepOctaveModSource, s.stepOctaveModSource); copy (stepOctaveModActive, s.stepOctaveModActive);
    copy (triggerProbability, s.triggerProbability); copy (triggerProbabilityModDepth, s.triggerProbabilityModDepth);
    copy (triggerProbabilityModSource, s.triggerProbabilityModSource); copy (triggerProbabilityModActive, s.triggerProbabilityModActive);
    copy (slurProbability, s.slurProbability); copy (slurProbabilityModDepth, s.slurProbabilityModDepth);
    copy (slurProbabilityModSource, s.slurProbabilityModSource); copy (slurProbabilityModActive, s.slurProbabilityModActive);
    copy (accentProbability, s.accentProbability); copy (accentProbabilityModDepth, s.accentProbabilityModDepth);
    copy (accentProbabilityModSource, s.accentProbabilityModSource); copy (accentProbabilityModActive, s.accentProbabilityModActive);
    copy (stepActionAnyModActive, s.stepActionAnyModActive);
    copy (centerStepActionAnyModActive, s.centerStepActionAnyModActive);
    copy (stepOctaveAnyModActive, s.stepOctaveAnyModActive);
    copy (pitchModDepthPlain, s.pitchModDepthPlain); copy (stepActionModDepthPlain, s.stepActionModDepthPlain);
    copy (centerStepActionModDepthPlain, s.centerStepActionModDepthPlain); copy (stepOctaveModDepthPlain, s.stepOctaveModDepthPlain);
    copy (triggerProbabilityModDepthPlain, s.triggerProbabilityModDepthPlain);
    copy (slurProbabilityModDepthPlain, s.slurProbabilityModDepthPlain);
    copy (accentProbabilityModDepthPlain, s.accentProbabilityModDepthPlain);
    return *this;
}

// Pitch cells have numSlots slots each, so the cell's whole source and depth arrays are passed.
void HexaSeqSnapshot::updatePitchFlag (int cell) noexcept
{
    ModulationFlag::update (pitchModActive[cell], pitchModSource[cell], pitchModDepth[cell], numSlots);
}

// Step actions have one slot per entry, so one cell's address is passed with count 1. The Any flag
// is derived after all entry flags, so it sees their new values.
void HexaSeqSnapshot::updateStepActionFlags() noexcept
{
    for (int k = 0; k < numStepActions; ++k)
        ModulationFlag::update (stepActionModActive[k], &stepActionModSource[k], &stepActionModDepth[k], 1);
    ModulationFlag::updateAny (stepActionAnyModActive, stepActionModActive, numStepActions);
}

void HexaSeqSnapshot::updateCenterFlags() noexcept
{
    for (int m = 0; m < numCells; ++m)
        ModulationFlag::update (centerStepActionModActive[m], &centerStepActionModSource[m], &centerStepActionModDepth[m], 1);
    ModulationFlag::updateAny (centerStepActionAnyModActive, centerStepActionModActive, numCells);
}

void HexaSeqSnapshot::updateOctaveFlags() noexcept
{
    for (int k = 0; k < numOctaves; ++k)
        ModulationFlag::update (stepOctaveModActive[k], &stepOctaveModSource[k], &stepOctaveModDepth[k], 1);
    ModulationFlag::updateAny (stepOctaveAnyModActive, stepOctaveModActive, numOctaves);
}

// Each probability uses numSlots slots, and none of them has an Any summary flag.
void HexaSeqSnapshot::updateProbabilityFlags() noexcept
{
    ModulationFlag::update (triggerProbabilityModActive, triggerProbabilityModSource, triggerProbabilityModDepth, numSlots);
    ModulationFlag::update (slurProbabilityModActive, slurProbabilityModSource, slurProbabilityModDepth, numSlots);
    ModulationFlag::update (accentProbabilityModActive, accentProbabilityModSource, accentProbabilityModDepth, numSlots);
}

// Within each set function, entries are updated before the Any flag; the sets themselves do not
// depend on one another.
void HexaSeqSnapshot::updateAllFlags() noexcept
{
    for (int i = 0; i < numCells; ++i)
        updatePitchFlag (i);
    updateStepActionFlags();
    updateCenterFlags();
    updateOctaveFlags();
    updateProbabilityFlags();
}
