#include "engine/seq/Step16SeqSnapshot.h"

#include "engine/seq/AtomicCells.h"
#include "engine/seq/ModulationFlag.h"

Step16SeqSnapshot::Step16SeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    resetToDefaults();
}

void Step16SeqSnapshot::resetToDefaults() noexcept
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
    AtomicCells::fill (stepAction, 0);
    AtomicCells::fill (stepActionDivMul, 0);
    AtomicCells::fill (probability, 1.0f);
}

Step16SeqSnapshot& Step16SeqSnapshot::operator= (const Step16SeqSnapshot& s) noexcept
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
    copy (stepAction, s.stepAction);
    copy (stepActionDivMul, s.stepActionDivMul);
    copy (probability, s.probability);
    return *this;
}

void Step16SeqSnapshot::updatePitchFlag (int step) noexcept
{
    ModulationFlag::update (pitchModActive[step], pitchModSource[step], pitchModDepth[step], numSlots);
}

void Step16SeqSnapshot::updateAllFlags() noexcept
{
    for (int step = 0; step < numSteps; ++step)
    {
        updatePitchFlag (step);
        octaveMod.updateFlag (step);
        velocityMod.updateFlag (step);
        gateMod.updateFlag (step);
    }
}
