/*
 * Moves a walker over seven hexagon cells, one move per due step, and turns the cell it lands on
 * into at most one note. Each triggered step first copies the snapshot's step-action, centre and
 * octave weights into whole-percent arrays. nextPosition then picks the next cell from them,
 * modulating a set only when any of its slots are active. shouldTrigger decides whether the step
 * sounds, and generateNotes derives pitch, octave, velocity, length and legato from the cell and
 * the shared controls. The walk position and the random generator persist between calls, and reset
 * sets the position to -1 and reseeds the generator from SeqRandomSeeds.
 */
#include "engine/seq/KwVarn2_HexaEngine.h"

#include "engine/seq/SeqRandomSeeds.h"

#include <cmath>

namespace
{
using S = HexaSeqSnapshot;

// A weight in whole percent; a value that is no finite number weighs nothing.
int32_t toPercent (float weight) noexcept
{
    if (! std::isfinite (weight))
        return 0;
    // Scaled to percent before clamping, so 0.25 becomes 25 and 1.5 becomes 150. The ±1e6 bound
    // keeps huge inputs inside int range before rounding. Values above 100 are kept here and only
    // held to 0..100 where the weights are used.
    return (int32_t) juce::roundToInt (juce::jlimit (-1.0e6f, 1.0e6f, weight * 100.0f));
}

// floor(r x n / 2^32): a uniform choice among n from one 32-bit draw.
int scaledDraw (juce::uint32 r, juce::int64 n) noexcept
{
    // The 64-bit product keeps r × n exact, and since r < 2^32 the result lies in 0..n-1. Example:
    // r = 0x80000000 and n = 6 give 3.
    return (int) (((juce::uint64) r * (juce::uint64) n) >> 32);
}

float finiteOr (float v, float fallback) noexcept { return std::isfinite (v) ? v : fallback; }
} // namespace

KwVarn2_HexaEngine::KwVarn2_HexaEngine (HexaSeqData* data)
    : model (data)
{
}

void KwVarn2_HexaEngine::reset()
{
    // -1 lies outside 0..6, so the next call to nextPosition returns the centre cell 0.
    position = -1;
    random.setSeed (SeqRandomSeeds::next());
}

// Runs on every triggered step, so snapshot edits take effect on the next move. These arrays are
// the unmodulated base that modulatedWeights starts from.
void KwVarn2_HexaEngine::prepareWeights (const S& s) noexcept
{
    for (int k = 0; k < S::numStepActions; ++k)
        stepActionWeights[k] = toPercent (s.stepAction[k].load());
    for (int m = 0; m < S::numCells; ++m)
        centerStepWeights[m] = toPercent (s.centerStepAction[m].load());
    for (int k = 0; k < S::numOctaves; ++k)
        octaveWeights[k] = toPercent (s.stepOctave[k].load());
}

int KwVarn2_HexaEngine::weightedChoice (const int32_t* weights, int count, juce::uint32 r, bool& anyWeight) const noexcept
{
    // Each weight counts only between 0 and 100, so a negative weight weighs nothing and anything
    // above 100 counts as 100.
    juce::int64 total = 0;
    for (int i = 0; i < count; ++i)
        total += juce::jlimit (0, 100, (int) weights[i]);

    // With no positive weight nothing can be chosen by weight, and the caller falls back to a
    // uniform draw from the same r.
    anyWeight = total > 0;
    if (! anyWeight)
        return 0;

    // u is uniform in 0..total-1, and the loop finds the entry whose share of that range holds u.
    // Example: weights {50, 0, 50} with r = 0x80000000 give total 100 and u = 50. Entry 0 covers
    // 0..49 and entry 1 covers nothing, so entry 2 is returned; a zero weight is never chosen.
    auto u = (juce::int64) (((juce::uint64) r * (juce::uint64) total) >> 32);
    for (int i = 0; i < count; ++i)
    {
        const auto w = (juce::int64) juce::jlimit (0, 100, (int) weights[i]);
        if (u < w)
            return i;
        u -= w;
    }
    return 0;
}

void KwVarn2_HexaEngine::modulatedWeights (WeightSet set, const S& s, const juce::dsp::AudioBlock<float>& view,
                                            int32_t offset, int32_t* out) const noexcept
{
    // Step actions are the default set. Each branch below swaps all four arrays and the count
    // together, so weights, flags, sources and depths always index the same entries.
    const int32_t* weights = stepActionWeights;
    const std::atomic<bool>* flags = s.stepActionModActive;
    const std::atomic<int32_t>* sources = s.stepActionModSource;
    const std::atomic<float>* depths = s.stepActionModDepth;
    int count = S::numStepActions;

    if (set == WeightSet::centre)
    {
        weights = centerStepWeights; flags = s.centerStepActionModActive;
        sources = s.centerStepActionModSource; depths = s.centerStepActionModDepth; count = S::numCells;
    }
    else if (set == WeightSet::octaves)
    {
        weights = octaveWeights; flags = s.stepOctaveModActive;
        sources = s.stepOctaveModSource; depths = s.stepOctaveModDepth; count = S::numOctaves;
    }

    for (int i = 0; i < count; ++i)
    {
        const auto w = (double) weights[i];

        if (! flags[i].load())
        {
            // An unmodulated entry is held to 0..100, as weightedChoice would hold it.
            out[i] = juce::jlimit (0, 100, (int) juce::jlimit (-1.0e6, 1.0e6, w));
            continue;
        }

        // One slot, through the curve once more, as every Hexa depth is read.
        const auto m = sumModulation (view, sources[i].load(), 0, offset, (double) depths[i].load(), 0.0);
        // The modulation is scaled by 100 into percent points: a weight of 40 with m = 0.25
        // becomes 65, and the result is held to 0..100.
        out[i] = juce::jlimit (0, 100, (int) (w + 100.0 * m));
    }
}

int KwVarn2_HexaEngine::nextPosition (const S& s, const juce::dsp::AudioBlock<float>& view, int32_t offset) noexcept
{
    // Any position outside the seven cells, including -1 after reset, sends the walk to the
    // centre.
    if (position < 0 || position > 6)
        return 0;

    bool anyWeight = false;

    // From the centre, the centre-step weights choose the target cell directly by index.
    if (position == 0)
    {
        int32_t weights[S::numCells];
        if (s.centerStepActionAnyModActive.load())
            modulatedWeights (WeightSet::centre, s, view, offset, weights);
        else
            std::copy (std::begin (centerStepWeights), std::end (centerStepWeights), weights);

        const auto r = draw();
        const int choice = weightedChoice (weights, S::numCells, r, anyWeight);
        // Without any centre weight, the walk leaves to one of the ring cells 1..6 and never stays
        // at the centre.
        return anyWeight ? choice : scaledDraw (r, 6) + 1;
    }

    // On the ring the step-action weights choose what to do; with none set, one of the first five
    // actions is drawn uniformly.
    int32_t weights[S::numStepActions];
    if (s.stepActionAnyModActive.load())
        modulatedWeights (WeightSet::stepActions, s, view, offset, weights);
    else
        std::copy (std::begin (stepActionWeights), std::end (stepActionWeights), weights);

    const auto r = draw();
    int choice = weightedChoice (weights, S::numStepActions, r, anyWeight);
    if (! anyWeight)
        choice = scaledDraw (r, 5);

    // Action 0 moves to the next higher cell, wrapping 6 to 1, and action 1 moves to the next
    // lower cell, wrapping 1 to 6. Action 2 stays, action 3 jumps to a ring cell chosen by a fresh
    // draw, and any other action returns to the centre.
    switch (choice)
    {
        case 0:  return position == 6 ? 1 : position + 1;
        case 1:  return position == 1 ? 6 : position - 1;
        case 2:  return position;
        case 3:  return scaledDraw (draw(), 6) + 1;
        default: return 0;
    }
}

bool KwVarn2_HexaEngine::shouldTrigger (const S& s, const juce::dsp::AudioBlock<float>& view) noexcept
{
    // A probability that is not a finite number counts as certain.
    auto q = (float) s.triggerProbability.load();
    if (! std::isfinite (q))
        q = 1.0f;

    if (s.triggerProbabilityModActive.load())
    {
        // Both slots are summed with offset -1, and the result is held between 1e-7 and 1, so a
        // modulated probability never falls to exactly zero.
        q += (float) sumModulation (view, s.triggerProbabilityModSource[0].load(), s.triggerProbabilityModSource[1].load(), -1,
                                    s.triggerProbabilityModDepth[0].load(), s.triggerProbabilityModDepth[1].load());
        q = juce::jlimit (0.0000001f, 1.0f, q);
    }

    // A certain step returns without drawing, so it leaves the random sequence unchanged for the
    // draws that follow.
    if (q >= 1.0f)
        return true;

    return q >= random.nextFloat();
}

void KwVarn2_HexaEngine::generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool&,
                                        int32_t, double samplesPerTick, int32_t,
                                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples)
{
    // Every call pushes exactly one note, possibly empty, so untriggered steps and missing data
    // still fill their slot.
    if (! stepTriggered || model == nullptr || ctrl == nullptr)
    {
        notes.push_back (SeqNote::empty());
        return;
    }

    // Every resetInterval-th step restarts the walk. With an interval of 8 the walk resets on
    // steps 8, 16 and so on, never on step 0, and an interval of 0 or less never resets.
    if (resetInterval > 0 && stepCounter > 0 && stepCounter % resetInterval == 0)
        reset();

    // An out-of-range snapshot index is held to the first or last snapshot.
    const auto& s = model->snapshots[juce::jlimit (0, HexaSeqData::numSnapshots - 1, (int) snapshotIndex)];
    const int32_t o = stepSampleOffset;
    auto view = modBlock;
    // The modulation view is narrowed to this block's sample count when that fits inside the
    // stored block; otherwise the whole stored block is read.
    if (numSamples > 0 && (size_t) numSamples <= modBlock.getNumSamples())
        view = modBlock.getSubBlock (0, (size_t) numSamples);

    prepareWeights (s);
    const int c = nextPosition (s, view, o);
    // The new cell is stored and displayed before the trigger decision, so a silent step still
    // moves the walk.
    position = c;
    stepDisplay.store (c);

    if (! shouldTrigger (s, view))
    {
        notes.push_back (SeqNote::empty());
        return;
    }

    // Pitch comes from the current cell. Non-finite snapshot values fall back to 0, while the
    // shared control values are taken as read.
    float p = finiteOr (s.pitch[c].load(), 0.0f);
    float a = finiteOr (s.accentProbability.load(), 0.0f);
    float l = finiteOr (s.slurProbability.load(), 0.0f);
    float v = ctrl->velocity.value.load();
    float g = ctrl->gate.value.load();
    float e = ctrl->accent.value.load();
    float t = ctrl->pitchShift.value.load();

    auto twoSlots = [&] (const SeqCtrlValue& control)
    {
        return sumModulation (view, control.modSource[0].load(), control.modSource[1].load(), o,
                              control.modDepth[0].load(), control.modDepth[1].load());
    };

    // Pitch, pitch shift, velocity, gate and accent level.
    if (s.pitchModActive[c].load())
    {
        const auto m = (float) sumModulation (view, s.pitchModSource[c][0].load(), s.pitchModSource[c][1].load(), o,
                                              s.pitchModDepth[c][0].load(), s.pitchModDepth[c][1].load());
        // Pitch modulation spans 12 semitones and rounds to the nearest whole one: p = 5 with m =
        // 0.3 gives floor(9.1) = 9, held to 0..12.
        p = juce::jlimit (0.0f, 12.0f, std::floor (p + 12.0f * m + 0.5f));
    }
    if (ctrl->pitchShift.modActive.load())
        t = juce::jlimit (-24.0f, 24.0f, std::floor (48.5f * (float) twoSlots (ctrl->pitchShift) + t));
    if (ctrl->velocity.modActive.load())
        v = juce::jlimit (0.0f, 1.0f, v + (float) twoSlots (ctrl->velocity));
    if (ctrl->gate.modActive.load())
        g = juce::jlimit (0.0f, 1.0f, g + (float) twoSlots (ctrl->gate));
    if (ctrl->accent.modActive.load())
        e = juce::jlimit (0.0f, 1.0f, e + (float) twoSlots (ctrl->accent));

    // Accent and slur: a chance below 1 becomes a decision by one draw each.
    auto decide = [&] (float chance, bool active, const std::atomic<int32_t>* sources, const std::atomic<float>* depths)
    {
        if (active)
            chance = juce::jlimit (0.0f, 1.0f, chance + (float) sumModulation (view, sources[0].load(), sources[1].load(), o,
                                                                              depths[0].load(), depths[1].load()));
        // A chance of 1 or more stays as it is without a draw. A chance below 1 turns into 1 or 0,
        // so the 0.5 tests below read a plain yes or no.
        if (chance < 1.0f)
            chance = chance >= random.nextFloat() ? 1.0f : 0.0f;
        return chance;
    };

    a = decide (a, s.accentProbabilityModActive.load(), s.accentProbabilityModSource, s.accentProbabilityModDepth);
    l = decide (l, s.slurProbabilityModActive.load(), s.slurProbabilityModSource, s.slurProbabilityModDepth);

    int32_t weights[S::numOctaves];
    if (s.stepOctaveAnyModActive.load())
        modulatedWeights (WeightSet::octaves, s, view, o, weights);
    else
        std::copy (std::begin (octaveWeights), std::end (octaveWeights), weights);

    bool anyWeight = false;
    // Octaves use the same fallback as step actions: with no positive weight, one of five octave
    // slots is drawn uniformly.
    const auto r = draw();
    int j = weightedChoice (weights, S::numOctaves, r, anyWeight);
    if (! anyWeight)
        j = scaledDraw (r, 5);
    // Slot 2 is the middle octave and slot j shifts by j - 2 octaves, so slot 0 is two octaves
    // down and slot 4 two up.
    const int octaveOffset = juce::jlimit (-2, 2, j - 2);

    const bool legato = l > 0.5f;
    const bool accented = a > 0.5f;

    // A tied note lasts 1.25 steps, so it overlaps the next one. Otherwise the gate is held to at
    // most 0.99, so the note ends before the next step starts.
    const double gateFactor = legato ? 1.25 : (double) juce::jlimit (0.0f, 0.99f, finiteOr (g, 0.0f));
    // Example: 100 samples per tick, 6 ticks per step and a gate of 0.5 give 300 samples; legato
    // gives 750.
    const auto length = (int32_t) (samplesPerTick * ticksPerStep * gateFactor);
    // An accent moves velocity towards 1 by the accent level: v = 0.6 and e = 0.5 give 0.6 + 0.4 ×
    // 0.5 = 0.8.
    const auto velocity = accented ? (float) ((1.0 - (double) v) * (double) e + (double) v) : v;

    const int P = juce::jlimit (0, 12, (int) juce::jlimit (-1000.0f, 1000.0f, p));
    const int O = juce::jlimit (-24, 24, (int) (octaveOffset * 12.0));
    const int T = juce::jlimit (-24, 24, (int) juce::jlimit (-1000.0f, 1000.0f, finiteOr (t, 0.0f)));
    // The note is built on 48: cell pitch 7, octave slot 3 (+12) and shift -5 give 62, held to
    // 0..127.
    const int noteNumber = juce::jlimit (0, 127, 48 + P + O + T);

    // A zero velocity or a length that truncates to zero pushes an empty note instead, so a gate
    // of 0 silences the step.
    if (velocity > 0.0f && length > 0)
    {
        SeqNote note;
        note.sampleOffset = o;
        note.legato = legato;
        note.lengthSamples = length;
        note.velocity = juce::jmin (1.0f, velocity);
        note.noteNumber = noteNumber;
        notes.push_back (note);
    }
    else
    {
        notes.push_back (SeqNote::empty());
    }
}
