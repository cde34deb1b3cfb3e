/*
 * Turns each triggered clock step into at most one note for the sixteen-step pattern. A direction
 * picker chooses the step from the shared direction, start and size. The chosen snapshot's on
 * switch and probability decide whether it sounds, and its pitch, octave, accent and slide shape
 * the note. Every control may be moved by two modulation slots, read from the block given to
 * setModulationBlock at the step's sample offset. Each call appends exactly one entry to notes, an
 * empty one whenever nothing plays.
 */
#include "engine/seq/KwVarn2_AcidEngine.h"

#include "engine/seq/SeqModulation.h"

using namespace SeqModulation;

KwVarn2_AcidEngine::KwVarn2_AcidEngine (AcidSeqData* data)
    : model (data)
{
}

void KwVarn2_AcidEngine::generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool&,
                                        int32_t, double samplesPerTick, int32_t,
                                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples)
{
    // A step that was not triggered, or that has no model or controls, still adds an empty entry,
    // so the caller gets one entry per call.
    if (! stepTriggered || model == nullptr || ctrl == nullptr)
    {
        notes.push_back (SeqNote::empty());
        return;
    }

    // The positive check keeps the modulo away from zero; every resetInterval-th step the picker
    // forgets its queues and starts its walk anew.
    if (resetInterval > 0 && stepCounter % resetInterval == 0)
        picker.clearQueues();

    // Modulation is read from the first numSamples samples when the block holds that many,
    // otherwise from the whole block.
    auto view = modBlock;
    if (numSamples > 0 && (size_t) numSamples <= modBlock.getNumSamples())
        view = modBlock.getSubBlock (0, (size_t) numSamples);
    // The step's offset serves both as the modulation read position and as the note's start.
    const int32_t o = stepSampleOffset;

    auto modulation = [&] (const std::atomic<int32_t>* sources, const std::atomic<float>* depths)
    {
        return sumModulation (view, sources[0].load(), sources[1].load(), o, depths[0].load(), depths[1].load());
    };
    auto shared = [&] (const SeqCtrlValue& c) { return modulation (c.modSource, c.modDepth); };

    // The order: direction, start and size, each moved by its modulation.
    double direction = finiteOr ((double) ctrl->direction.value.load(), 0.0);
    double start = finiteOr ((double) ctrl->start.value.load(), 0.0);
    double size = finiteOr ((double) ctrl->size.value.load(), 15.0);
    // A non-finite stored value falls back to 0, 0 and 15. Modulation is scaled to each control's
    // full range and rounded: a size of 7 with a modulation of 0.2 becomes 7 + 3 = 10.
    if (ctrl->direction.modActive.load()) direction = juce::jlimit (0.0, 5.0, nearest (direction + 5.0 * shared (ctrl->direction)));
    if (ctrl->start.modActive.load())     start = juce::jlimit (0.0, 15.0, nearest (start + 15.0 * shared (ctrl->start)));
    if (ctrl->size.modActive.load())      size = juce::jlimit (0.0, 15.0, nearest (size + 15.0 * shared (ctrl->size)));

    // Size is offset by one to give a step count, so a size of 15 yields 16 steps.
    const int step = picker.nextStep (truncateWithin (direction, -1, 6), truncateWithin (start, 0, 15),
                                      truncateWithin (size + 1.0, 1, 16), random);
    stepDisplay.store (step);

    const auto& s = model->snapshots[juce::jlimit (0, AcidSeqData::numSnapshots - 1, (int) snapshotIndex)];

    // A negative step means the picker found none; the display has already taken it.
    if (step < 0 || ! s.on[step].load())
    {
        notes.push_back (SeqNote::empty());
        return;
    }

    float p = finiteOr (s.probability[step].load(), 0.0f);
    if (s.onMod.modActive[step].load())
        p = (float) juce::jlimit (0.0, 1.0, nearest ((double) p + modulation (s.onMod.modSource[step], s.onMod.modDepth[step])));
    // A probability of 1 or more always plays; below that the step plays only when the probability
    // beats a fresh random number, so 0 never plays.
    if (p < 1.0f && ! (p > random.nextFloat()))
    {
        notes.push_back (SeqNote::empty());
        return;
    }

    float v = ctrl->velocity.value.load();
    float g = ctrl->gate.value.load();
    float k = ctrl->accent.value.load();
    float t = ctrl->pitchShift.value.load();
    float pitch = finiteOr (s.pitch[step].load(), 0.0f);
    double octave = finiteOr ((double) s.octave[step].load(), 0.0);
    float accent = s.accent[step].load() > 0.5f ? 1.0f : 0.0f;
    float slide = s.slide[step].load() > 0.5f ? 1.0f : 0.0f;

    auto stepMod = [&] (const AcidSeqSnapshot::StepGroup& group) { return (float) modulation (group.modSource[step], group.modDepth[step]); };
    auto nearestF = [] (float x) { return std::round (x); };

    // Per-step modulation is scaled and rounded: pitch by 12 within 0..12 semitones, octave by 4
    // within -2..2. Accent and slide take it unscaled, so a large enough modulation flips the
    // switch.
    if (s.pitchMod.modActive[step].load())      pitch = juce::jlimit (0.0f, 12.0f, nearestF (pitch + 12.0f * stepMod (s.pitchMod)));
    if (ctrl->pitchShift.modActive.load())      t = juce::jlimit (-24.0f, 24.0f, nearestF (t + 24.0f * (float) shared (ctrl->pitchShift)));
    if (s.octaveMod.modActive[step].load())     octave = juce::jlimit (-2.0, 2.0, nearest (octave + 4.0 * (double) stepMod (s.octaveMod)));
    if (ctrl->velocity.modActive.load())        v = juce::jlimit (0.0f, 1.0f, v + (float) shared (ctrl->velocity));
    if (ctrl->gate.modActive.load())            g = juce::jlimit (0.0f, 1.0f, g + (float) shared (ctrl->gate));
    if (ctrl->accent.modActive.load())          k = juce::jlimit (0.0f, 1.0f, k + (float) shared (ctrl->accent));
    if (s.accentMod.modActive[step].load())     accent = juce::jlimit (0.0f, 1.0f, nearestF (accent + stepMod (s.accentMod)));
    if (s.slideMod.modActive[step].load())      slide = juce::jlimit (0.0f, 1.0f, nearestF (slide + stepMod (s.slideMod)));

    const bool accentOn = accent > 0.5f;
    const bool slideOn = slide > 0.5f;

    // A slide stretches the note to 1.25 steps so it overlaps the next one. Otherwise the gate
    // sets the fraction of the step: 100 samples per tick, 6 ticks and a gate of 0.5 give 300
    // samples.
    const double gateFactor = slideOn ? 1.25 : finiteOr ((double) g, 0.0);
    const auto length = (int32_t) juce::jlimit (-2147483520.0, 2147483520.0, samplesPerTick * ticksPerStep * gateFactor);
    // An accent moves velocity toward 1 by the accent amount: 0.6 with an amount of 0.5 becomes
    // 0.6 + 0.4 × 0.5 = 0.8.
    const auto velocity = accentOn ? (float) ((double) v + (1.0 - (double) v) * (double) k) : v;

    if (velocity > 0.0f && length > 0)
    {
        // The note starts at 48 and adds the pitch held to 0..12, the octave as 12 semitones each
        // held to -24..24, and the shift: pitch 5, octave -1 and shift 2 give 43.
        const int noteNumber = 48 + juce::jlimit (0, 12, truncateWithin (pitch, -1000, 1000))
                             + juce::jlimit (-24, 24, truncateWithin (octave * 12.0, -1000, 1000))
                             + truncateWithin (t, -1000, 1000);
        SeqNote note;
        note.sampleOffset = o;
        note.legato = slideOn;
        note.lengthSamples = length;
        note.velocity = velocity;
        note.noteNumber = juce::jlimit (0, 127, noteNumber);
        notes.push_back (note);
    }
    else
    {
        notes.push_back (SeqNote::empty());
    }
}
