/*
 * Resets and copies the per-step note cells shared by the sixteen-step patterns, and derives their
 * modulation flags. Callers run the update functions after sources or depths change, so the flags
 * keep matching them.
 */
#include "engine/seq/StepNoteCells.h"

#include "engine/seq/AtomicCells.h"
#include "engine/seq/ModulationFlag.h"

void StepNoteCells::resetNoteCells() noexcept
{
    AtomicCells::fill (pitch, 0.0f);
    AtomicCells::fill (pitchModDepth, 0.0f);
    AtomicCells::fill (pitchModSource, 0);
    AtomicCells::fill (pitchModActive, false);
    AtomicCells::fill (octave, 0.0f);
    // Velocity resets to defaultVelocity (0.63) and gate to 0.5; everything else resets to zero or
    // off.
    AtomicCells::fill (velocity, defaultVelocity);
    AtomicCells::fill (gate, 0.5f);
    octaveMod.reset();
    velocityMod.reset();
    gateMod.reset();
}

void StepNoteCells::copyNoteCellsFrom (const StepNoteCells& s) noexcept
{
    using AtomicCells::copy;
    copy (pitch, s.pitch);
    copy (pitchModDepth, s.pitchModDepth);
    copy (pitchModSource, s.pitchModSource);
    copy (pitchModActive, s.pitchModActive);
    copy (octave, s.octave);
    copy (velocity, s.velocity);
    copy (gate, s.gate);
    octaveMod.copyFrom (s.octaveMod);
    velocityMod.copyFrom (s.velocityMod);
    gateMod.copyFrom (s.gateMod);
}

void StepNoteCells::updatePitchFlag (int step) noexcept
{
    // Uses both slots of this step's source and depth to set its active flag.
    ModulationFlag::update (pitchModActive[step], pitchModSource[step], pitchModDepth[step], numSlots);
}

void StepNoteCells::updateAllFlags() noexcept
{
    for (int step = 0; step < numSteps; ++step)
    {
        updatePitchFlag (step);
        octaveMod.updateFlag (step);
        velocityMod.updateFlag (step);
        gateMod.updateFlag (step);
    }
}
