/*
 * Holds the countdown and the queue of up to four marks for one step's divide or repeat. setup
 * fills the queue and silences each mark that follows a tied one. nextDividedNote,
 * nextRepeatedStep, takePlayMark and repeatNoteLength each read the front mark through mark (0)
 * and drop it with popMark as notes pass. Marks are consumed by moving head forward, and head plus
 * the remaining count never exceeds four.
 */
#include "engine/seq/StepRepeatState.h"

#include <algorithm>

void StepRepeatState::clear() noexcept
{
    mode = 0;
    countdown = 0;
    subStepLength = 0;
    heldStep = -1;
    lengthFactor = 1.0;
    // Dropping every mark also returns head to the front of the array.
    head = numMarks = 0;
}

void StepRepeatState::setMarks (const Mark* newMarks, int count) noexcept
{
    // A negative count gives no marks, and a count above four keeps only the first four, so
    // newMarks needs at least that many entries.
    numMarks = std::clamp (count, 0, maximumMarks);
    head = 0;
    for (int i = 0; i < numMarks; ++i)
        marks[(size_t) i] = newMarks[i];
}

void StepRepeatState::setPlainMarks (int count) noexcept
{
    // Every default Mark has play 1 and tie 0, so each note sounds untied.
    const Mark plain[maximumMarks] {};
    setMarks (plain, count);
}

void StepRepeatState::popMark() noexcept
{
    if (numMarks > 0)
    {
        // The front advances instead of the array shifting, and nothing moves once the queue is
        // empty.
        ++head;
        --numMarks;
    }
}

int StepRepeatState::nextRepeatedStep() noexcept
{
    // heldStep is clamped to 0..15, so the -1 of an idle state still yields step 0 while a playing
    // mark remains.
    if (numMarks > 0 && mark (0).play != 0)
        return std::clamp ((int) heldStep, 0, 15);

    popMark();
    return -1;
}

void StepRepeatState::takePlayMark (bool& play) noexcept
{
    // Without marks, play keeps the caller's value.
    if (numMarks <= 0)
        return;

    play = mark (0).play != 0;
    if (! play)
        popMark();
}

int32_t StepRepeatState::repeatNoteLength (double samplesPerTick, double ticksPerStep, double gate, bool& legato) noexcept
{
    if (numMarks <= 0)
        return 0;

    // Example: marks (tie 1, play 1) then (tie 0, play 0) leave legato as passed in. If the second
    // mark played, legato would turn false.
    if (numMarks > 1)
    {
        bool laterPlays = false, allTiedButLast = true;
        for (int i = 1; i < numMarks; ++i)
            laterPlays = laterPlays || mark (i).play != 0;
        for (int i = 0; i < numMarks - 1; ++i)
            allTiedButLast = allTiedButLast && mark (i).tie != 0;
        legato = legato && ! laterPlays && allTiedButLast;
    }

    int leadingTies = 0;
    while (leadingTies < numMarks && mark (leadingTies).tie != 0)
        ++leadingTies;

    const double noteLength = samplesPerTick * ticksPerStep;
    const double tied = noteLength * leadingTies;
    // Example: 100 samples per tick, 6 ticks per step, gate 0.5 and one leading tie give 600 * 0.5
    // + 600 = 900 samples. With legato the result is 600 * 1.25 + 600 = 1350.
    const auto length = (int32_t) (noteLength * (legato ? 1.25 : gate) + tied);

    popMark();
    return length;
}

void StepRepeatState::setup (int32_t newMode, int count, int32_t step, int32_t position, int32_t numSamples,
                             double samplesPerTick, double ticksPerStep, const Mark* newMarks) noexcept
{
    // The count is held to 2..4 here, so lengthFactor is 1/2, 1/3 or 1/4.
    count = std::clamp (count, 2, maximumMarks);
    mode = newMode;
    markCount = count;
    heldStep = step;
    lengthFactor = 1.0 / count;

    if (mode == 1)
    {
        // Example: 100 samples per tick, 6 ticks per step and count 3 give subStepLength 200. With
        // position 50 in a 128-sample block, countdown is 50 + 1 + 200 - 128 = 123, so the next
        // note lands at sample 123 of the next block.
        subStepLength = (int32_t) (samplesPerTick * ticksPerStep * lengthFactor);
        countdown = position + 1 + subStepLength - numSamples;
    }

    setMarks (newMarks, count);
    // Example: ties 1, 0, 0 set the second mark's play to 0, while the third keeps its own.
    for (int i = 1; i < numMarks; ++i)
        if (marks[(size_t) (i - 1)].tie != 0)
            marks[(size_t) i].play = 0;
}

bool StepRepeatState::nextDividedNote (int32_t numSamples, int32_t& position) noexcept
{
    const int32_t old = countdown;
    countdown -= numSamples;
    if (countdown > 0)
        return false;

    // The overshoot carries into the next countdown, so spacing stays exact across blocks.
    // Example: 123 in a 128 block gives -5, then 200 + 1 - 5 = 196.
    if (numMarks <= 1)
        mode = 0;   // the last divided note
    else
        countdown = subStepLength + 1 + countdown;

    bool play = true;
    // A silent front mark is popped and no note starts, while a playing mark stays at the front.
    takePlayMark (play);
    if (! play)
        return false;

    // old is the note's offset in this block. The clamp keeps it within 0 and the last sample,
    // even for an empty block.
    position = std::clamp (old, 0, std::max (0, numSamples - 1));
    return true;
}
