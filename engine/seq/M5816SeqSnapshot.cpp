#include "engine/seq/M5816SeqSnapshot.h"

#include "engine/seq/AtomicCells.h"
#include "engine/seq/ModulationFlag.h"

M5816SeqSnapshot::M5816SeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    resetToDefaults();
}

void M5816SeqSnapshot::resetToDefaults() noexcept
{
    AtomicCells::fill (pitch, 0.0f);
    AtomicCells::fill (pitchModDepth, 0.0f);
    AtomicCells::fill (pitchModSource, 0);
    AtomicCells::fill (pitchModActive, false);
    AtomicCells::fill (octave, 0.0f);
    AtomicCells::fill (velocity, defaultVelocity);
    AtomicCells::fill (gate, 0.5f);
    octaveMod.reset();
    velocityMod.reset();
    gateMod.reset();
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
    if (&s == this)
        return *this;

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
    copy (countCode, s.countCode);
    copy (subStepPlay, s.subStepPlay);
    copy (subStepTie, s.subStepTie);
    copy (slide, s.slide);
    copy (skip, s.skip);
    copy (on, s.on);
    copy (probability, s.probability);
    return *this;
}

void M5816SeqSnapshot::updatePitchFlag (int step) noexcept
{
    ModulationFlag::update (pitchModActive[step], pitchModSource[step], pitchModDepth[step], numSlots);
}

void M5816SeqSnapshot::updateAllFlags() noexcept
{
    for (int step = 0; step < numSteps; ++step)
    {
        updatePitchFlag (step);
        octaveMod.updateFlag (step);
        velocityMod.updateFlag (step);
        gateMod.updateFlag (step);
    }
}
