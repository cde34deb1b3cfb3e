/*
 * Chooses each step of the two-row pattern and turns it into at most one note. nextStep drains two
 * queues of row positions, row A first in the first direction and then row B in the second. It
 * maps each position through its row's direction and applies the chosen snapshot's skip, jump and
 * stop rules. refillQueues begins a new pass with reshuffled random orders. restart, called by
 * reset and at the reset interval, forces a fresh pass, reseeds the shuffles and forgets the
 * current step. generateNotes appends exactly one entry per call.
 */
#include "engine/seq/KwVarn2_DarkEngine.h"

#include "engine/seq/SeqModulation.h"
#include "engine/seq/SeqRandomSeeds.h"

#include <random>

using namespace SeqModulation;

namespace
{
constexpr int rowLength = 8;

// Steps below 8 belong to row A, the rest to row B.
bool inRowA (int step) noexcept { return step < rowLength; }
bool sameRow (int a, int b) noexcept { return inRowA (a) == inRowA (b); }
} // namespace

KwVarn2_DarkEngine::KwVarn2_DarkEngine (DarkSeqData* data)
    : model (data)
{
    rowRandom.setSeed (SeqRandomSeeds::next());
}

void KwVarn2_DarkEngine::restart() noexcept
{
    // The flag makes the next search begin a fresh pass even while the queues still hold steps;
    // clearing currentStep lets a stop step sound again.
    restartPending = true;
    rowRandom.setSeed (SeqRandomSeeds::next());
    currentStep = -1;
}

void KwVarn2_DarkEngine::reset()
{
    restart();
}

void KwVarn2_DarkEngine::refillQueues() noexcept
{
    // Queue A is filled from step 0 and queue B from step 8, eight each; nextStep maps the
    // positions they hold through the row direction.
    rowQueueA.fill (0, rowLength);
    rowQueueB.fill (rowLength, rowLength);

    // The orders are shuffled on from their last arrangement.
    std::mt19937 generator ((std::mt19937::result_type) rowRandom.nextInt (12345));
    for (auto* order : { &rowOrderA, &rowOrderB })
        for (int i = 1; i < rowLength; ++i)
            std::swap ((*order)[(size_t) i], (*order)[(size_t) std::uniform_int_distribution<int> (0, i) (generator)]);
}

bool KwVarn2_DarkEngine::isSkipped (const DarkSeqSnapshot& s, int step) noexcept
{
    // Masking with 15 keeps any step index within the sixteen buttons.
    return s.buttonA[step & 15].load() == DarkSeqSnapshot::triggerSkip;
}

bool KwVarn2_DarkEngine::allStepsSkipped (const DarkSeqSnapshot& s, int start, int count) noexcept
{
    // Indices wrap around sixteen, negative starts included; a count of zero or less yields true.
    for (int i = 0; i < count; ++i)
        if (! isSkipped (s, ((start + i) % 16 + 16) % 16))
            return false;
    return true;
}

int KwVarn2_DarkEngine::nextStep (int dir1, int dir2, const DarkSeqSnapshot& s) noexcept
{
    // With every step skipped no pass can yield a step, so the search gives up at once.
    if (allStepsSkipped (s, 0, 16))
        return -1;

    int passes = 0;

    // Every round takes a queue element off or ends the pass, so the rounds are
    // bounded by the passes; the round limit only guards against a snapshot that
    // changes under the search.
    for (int round = 0; round < (maximumPassesPerSearch + 1) * 20; ++round)
    {
        if ((rowQueueA.empty() && rowQueueB.empty()) || restartPending)
        {
            // A fresh pass that ended without a step gives up after enough tries,
            // for example a single jump whose row runs backward with the jump and
            // everything the pass reaches before it skipped.
            if (++passes > maximumPassesPerSearch)
                return -1;
            restartPending = false;
            refillQueues();
        }

        FixedStepQueue* queue = nullptr;
        const std::array<int, 8>* order = nullptr;
        int d = 0, base = 0;
        // Row A drains before row B, each with its own direction.
        if (! rowQueueA.empty())      { queue = &rowQueueA; order = &rowOrderA; d = dir1; base = 0; }
        else if (! rowQueueB.empty()) { queue = &rowQueueB; order = &rowOrderB; d = dir2; base = rowLength; }
        else return -1;

        const int k = queue->front();
        const int jumps = s.numJumps.load();
        const int f = s.firstJump.load();
        const int l = s.lastJump.load();
        // The summary is stored field by field; a search that meets it half updated
        // treats it as a single jump or none.
        const bool oneJump = jumps == 1 && juce::isPositiveAndBelow (f, 16);
        const bool twoJumps = jumps >= 2 && juce::isPositiveAndBelow (f, 16) && juce::isPositiveAndBelow (l, 16);

        int x = k;
        if (d == 1)
        {
            // Backward mirrors the position within its row: 2 becomes 5 in row A, 10 becomes 13 in
            // row B.
            x = base == 0 ? 7 - k : 23 - k;
        }
        else if (d == 2)
        {
            // The random direction looks the queue's position up in the row's shuffled order.
            int position = k - base;
            x = (*order)[(size_t) position];

            // Walks on through the order, wrapping within the row, until a step is accepted; after
            // 31 moves it settles on the fallback.
            auto moveUntil = [&] (auto accept, int fallback)
            {
                for (int moves = 0; ! accept (x); ++moves)
                {
                    if (moves >= 31)
                    {
                        x = fallback;
                        return;
                    }
                    position = (position + 1) % rowLength;
                    x = (*order)[(size_t) position];
                }
            };

            // With two jumps the random pick stays from f up to but not including l, and a front
            // position of l maps to l itself; with one jump it stays before f.
            if (twoJumps)
            {
                if (k == l) x = l;
                else moveUntil ([f, l] (int v) { return f <= v && v < l; }, f);
            }
            else if (oneJump)
            {
                if (k == f) x = f;
                else moveUntil ([f] (int v) { return v < f; }, f);
            }
        }

        // A stop step is never taken off its queue, so once it has sounded, later searches meet it
        // again and return -1 until a restart clears currentStep and forces a fresh pass.
        x &= 15;

        // The stop step: the sequence rests on it until a new pass starts.
        if (x == s.stopPosition.load() && ! isSkipped (s, x))
            return currentStep == x ? -1 : x;

        bool skip = false;
        // Clearing both queues makes the next search start a fresh pass.
        auto endPass = [this] { rowQueueA.clear(); rowQueueB.clear(); };

        if (s.buttonB[x].load() == DarkSeqSnapshot::flowJump && (oneJump || twoJumps))
        {
            // A single jump ends the pass on itself, so playing returns to row A's start after it;
            // the jump sounds unless skipped. The search gives up when every step up to the jump
            // is skipped.
            if (! twoJumps)
            {
                if (allStepsSkipped (s, 0, x + 1))
                    return -1;
                endPass();
                skip = isSkipped (s, x);
            }
            else
            {
                // This also gives up when the last jump lies before the first, since the count is
                // then zero or less.
                if (allStepsSkipped (s, f, l - f + 1))
                    return -1;
                // Forward and random passes end at the last jump; a backward pass ends at the
                // first jump only when both jumps share a row, otherwise the jump just leaves the
                // queue.
                const bool endsPass = d != 1 ? x == l : (sameRow (f, l) && x == f);
                if (endsPass)
                    endPass();
                else
                    queue->popFront();
                skip = isSkipped (s, x);
            }
        }
        else
        {
            // An ordinary step leaves the queue and is passed over when skipped or outside the
            // jump stretch. Forward and random drop steps before f, and backward within one row
            // drops steps after l. Backward across rows drops row A steps before f and row B steps
            // after l.
            queue->popFront();
            if (isSkipped (s, x))
                skip = true;
            else if (! twoJumps)
                skip = false;
            else if (d != 1)
                skip = x < f;
            else if (sameRow (f, l))
                skip = x > l;
            else
                skip = inRowA (x) ? x < f : x > l;
        }

        if (! skip)
            return x;
    }

    // Reached only when the round limit runs out.
    return -1;
}

void KwVarn2_DarkEngine::generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool&,
                                        int32_t, double samplesPerTick, int32_t,
                                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples)
{
    auto appendEmpty = [&notes] { notes.push_back (SeqNote::empty()); };

    if (! stepTriggered || model == nullptr || ctrl == nullptr)
        return appendEmpty();

    if (resetInterval > 0 && stepCounter % resetInterval == 0)
        restart();

    const auto& s = model->snapshots[juce::jlimit (0, DarkSeqData::numSnapshots - 1, (int) snapshotIndex)];
    auto view = modBlock;
    if (numSamples > 0 && (size_t) numSamples <= modBlock.getNumSamples())
        view = modBlock.getSubBlock (0, (size_t) numSamples);
    const int32_t pos = stepSampleOffset;

    auto m = [&] (const SeqCtrlValue& c)
    {
        return (float) sumModulation (view, c.modSource[0].load(), c.modSource[1].load(), pos, c.modDepth[0].load(), c.modDepth[1].load());
    };

    // Row directions; a stored direction outside 0..2 is held to it.
    auto direction = [&] (const SeqCtrlValue& c)
    {
        // A non-finite direction falls back to forward. Modulation is scaled by about 3.33,
        // rounded and held to 0..2, so 0.3 turns forward into backward.
        double d = finiteOr ((double) c.value.load(), 0.0);
        if (c.modActive.load())
            d = juce::jlimit (0.0, 2.0, nearest (d + (double) m (c) * 3.33333333));
        return truncateWithin (d, 0, 2);
    };
    const int dir1 = direction (ctrl->darkDirection1);
    const int dir2 = direction (ctrl->darkDirection2);

    // With no step the call adds an empty entry and leaves currentStep and the display unchanged.
    const int step = nextStep (dir1, dir2, s);
    if (step < 0)
        return appendEmpty();

    // currentStep lets nextStep tell that a stop step has already sounded.
    currentStep = step;
    stepDisplay.store (step);

    // Any button A value above zero makes the step silent.
    if (s.buttonA[step].load() > 0)
        return appendEmpty();

    float velocity = finiteOr (ctrl->velocity.value.load(), 0.0f);
    float gate = finiteOr (ctrl->gate.value.load(), 0.0f);
    float shift = finiteOr (ctrl->pitchShift.value.load(), 0.0f);
    float pitch = finiteOr (s.pitch[step].load(), 0.0f);
    // An octave of 1 means no shift, so it is the fallback for a non-finite value.
    float octave1 = finiteOr (ctrl->darkOctave1.value.load(), 1.0f);
    float octave2 = finiteOr (ctrl->darkOctave2.value.load(), 1.0f);
    float knobRange = finiteOr (ctrl->darkKnobRange.value.load(), 0.0f);

    if (s.pitchModActive[step].load())
        pitch = juce::jlimit (0.0f, 1.0f, pitch + (float) sumModulation (view, s.pitchModSource[step][0].load(), s.pitchModSource[step][1].load(),
                                                                           pos, s.pitchModDepth[step][0].load(), s.pitchModDepth[step][1].load()));
    // Whole-valued controls take modulation scaled to their range and rounded; level controls take
    // it unscaled within 0..1.
    auto whole = [&] (float& value, const SeqCtrlValue& c, float scale, float low, float high)
    {
        if (c.modActive.load())
            value = juce::jlimit (low, high, std::round (value + m (c) * scale));
    };
    auto level = [&] (float& value, const SeqCtrlValue& c)
    {
        if (c.modActive.load())
            value = juce::jlimit (0.0f, 1.0f, value + m (c));
    };
    whole (shift, ctrl->pitchShift, 24.0f, -24.0f, 24.0f);
    whole (octave1, ctrl->darkOctave1, 2.0f, 0.0f, 2.0f);
    whole (octave2, ctrl->darkOctave2, 2.0f, 0.0f, 2.0f);
    whole (knobRange, ctrl->darkKnobRange, 4.0f, 0.0f, 4.0f);
    level (velocity, ctrl->velocity);
    level (gate, ctrl->gate);

    const auto length = (int32_t) juce::jlimit (-2147483520.0, 2147483520.0, samplesPerTick * ticksPerStep * (double) gate);

    // The 0..1 step pitch spans knobRange + 1 octaves, held to 0..60 semitones. The 0.9999 lifts a
    // fractional result to the next semitone before truncation: pitch 0.3 at range 0 gives 3.6,
    // hence 4.
    int semitones = juce::jlimit (0, 60, truncateWithin (((double) knobRange + 1.0) * (double) pitch * 12.0 + 0.9999, -1000, 1000));
    // Each octave unit shifts 12 semitones: 0 lowers a row by an octave, 2 raises it.
    const float octave = step < rowLength ? octave1 : octave2;
    semitones += truncateWithin (((double) octave - 1.0) * 12.0, -1000, 1000);

    if (! (velocity > 0.0f && length > 0))
        return appendEmpty();

    SeqNote note;
    note.sampleOffset = pos;
    note.lengthSamples = length;
    note.velocity = juce::jmin (1.0f, velocity);
    note.noteNumber = juce::jlimit (0, 127, semitones + truncateWithin (shift, -1000, 1000) + 48);
    notes.push_back (note);
}
