/*
 * Turns each triggered step inside the step window into one note of a fixed number, sized by the
 * shared gate and velocity controls; every other call pushes an empty note.
 */
#include "engine/seq/KwVarn2_StandInEngine.h"

KwVarn2_StandInEngine::KwVarn2_StandInEngine (int32_t noteNumberToPlay)
    : noteNumber (noteNumberToPlay)
{
}

void KwVarn2_StandInEngine::generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool&,
                                           int32_t stepIndex, double samplesPerTick, int32_t,
                                           std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                           int32_t& stepSampleOffset, int32_t, int32_t,
                                           int32_t, const SeqCtrlSnapshot* ctrl, int32_t)
{
    if (! stepTriggered || stepIndex < stepWindowStart || stepIndex >= stepWindowEnd)
    {
        notes.push_back (SeqNote::empty());
        return;
    }

    // Without shared controls, gate and velocity both default to 0.5.
    const float gate = ctrl != nullptr ? juce::jlimit (0.0f, 1.0f, ctrl->gate.value.load()) : 0.5f;
    const float velocity = ctrl != nullptr ? juce::jlimit (0.0f, 1.0f, ctrl->velocity.value.load()) : 0.5f;

    SeqNote note;
    note.sampleOffset = stepSampleOffset;
    // Example: 100 samples per tick, 6 ticks per step and a gate of 0.5 give 300 samples.
    note.lengthSamples = (int32_t) (samplesPerTick * ticksPerStep * gate);
    note.velocity = velocity;
    note.noteNumber = noteNumber;
    notes.push_back (note);
    stepDisplay.store (stepIndex);
}
