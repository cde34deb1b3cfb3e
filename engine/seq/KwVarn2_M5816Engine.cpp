/*
 * Chooses each step of a sixteen-step sequence and sets up its divisions or holds. chooseStep
 * reads the direction, start and size controls, adds their modulation, and passes them to
 * nextStep. nextStep asks the direction picker for steps until one is not skipped, and each
 * accepted pick calls setupRepeat, which loads that step's count code and its play and tie
 * switches into the repeat state. reset empties both the repeat state and the picker's queues.
 */
#include "engine/seq/KwVarn2_M5816Engine.h"

#include "engine/seq/SeqModulation.h"

using namespace SeqModulation;

KwVarn2_M5816Engine::KwVarn2_M5816Engine (M5816SeqData* data)
    : SixteenStepEngine (data)
{
}

void KwVarn2_M5816Engine::reset()
{
    repeat.clear();
    picker.clearQueues();
}

int KwVarn2_M5816Engine::countCodeOf (const M5816SeqSnapshot& s, int step) noexcept
{
    return juce::jlimit (0, 6, (int) s.countCode[juce::jlimit (0, 15, step)].load());
}

void KwVarn2_M5816Engine::setupRepeat (const SearchContext& context, int step) noexcept
{
    const auto& s = *context.snapshot;
    const int code = countCodeOf (s, step);
    // A plain step plays once, so any divisions or holds still pending from an earlier step end
    // here.
    if (code == M5816SeqSnapshot::plainCountCode)
    {
        repeat.clear();
        return;
    }

    const int count = repeatCounts[code];
    StepRepeatState::Mark marks[StepRepeatState::maximumMarks] {};
    for (int i = 0; i < count; ++i)
    {
        marks[i].play = s.subStepPlay[step][i].load() ? 1 : 0;
        // The last note has nothing to tie into, so its tie is always off.
        marks[i].tie = (i < count - 1 && s.subStepTie[step][i].load()) ? 1 : 0;
    }

    // Codes 0..2 divide the step (mode 1) and codes 4..6 hold it over several clock steps (mode
    // 2).
    repeat.setup (code < 3 ? 1 : 2, count, step, context.position, context.numSamples,
                  context.samplesPerTick, context.ticksPerStep, marks);
}

int KwVarn2_M5816Engine::nextStep (int d, int a, int n, const SearchContext& context) noexcept
{
    const auto& s = *context.snapshot;
    if (n < 1)
        return -1;

    bool anyPlayable = false;
    // Checks the window of n steps starting at a, wrapping past 15: start 14 with n = 4 checks
    // steps 14, 15, 0 and 1. If all of them are skipped, no pick can succeed.
    for (int i = 0; i < n && i < 16 && ! anyPlayable; ++i)
        anyPlayable = ! (s.skip[(a + i) % 16].load() > 0.5f);
    if (! anyPlayable)
        return -1;

    for (int picks = 0; picks < maximumPicks; ++picks)
    {
        const auto p = picker.pick (d, a, n, random, 128, false);
        if (p.noStep || p.step < 0)
            return -1;

        bool retry = p.retry;
        if (s.skip[p.step].load() > 0.5f)
            retry = true;
        else
            setupRepeat (context, p.step);

        // Every pick is consumed, whether or not it is retried, so the picker moves on before the
        // next pick.
        picker.consume (d);

        if (! retry)
            return p.step;
    }

    repeat.clear();
    return -1;
}

int KwVarn2_M5816Engine::chooseStep (const BlockContext& context, int32_t stepSampleOffset, int32_t numSamples,
                                     double samplesPerTick) noexcept
{
    const auto& ctrl = *context.ctrl;
    auto shared = [&] (const SeqCtrlValue& c)
    {
        return sumModulation (context.view, c.modSource[0].load(), c.modSource[1].load(), stepSampleOffset,
                              c.modDepth[0].load(), c.modDepth[1].load());
    };
    double direction = finiteOr ((double) ctrl.direction.value.load(), 0.0);
    double start = finiteOr ((double) ctrl.start.value.load(), 0.0);
    double size = finiteOr ((double) ctrl.size.value.load(), 15.0);
    if (ctrl.direction.modActive.load()) direction = juce::jlimit (0.0, 5.0, nearest (direction + 5.0 * shared (ctrl.direction)));
    if (ctrl.start.modActive.load())     start = juce::jlimit (0.0, 15.0, nearest (start + 15.0 * shared (ctrl.start)));
    if (ctrl.size.modActive.load())      size = juce::jlimit (0.0, 15.0, nearest (size + 15.0 * shared (ctrl.size)));

    // A direction outside 0..5 (a damaged document) picks no step.
    const SearchContext search { context.snapshot, stepSampleOffset, numSamples, samplesPerTick, context.ticksPerStep };
    // size + 1 is the step count, so a size of 15 covers all sixteen steps.
    const int step = nextStep (truncateWithin (direction, -1, 6), truncateWithin (start, 0, 15), truncateWithin (size + 1.0, 0, 16), search);

    if (step < 0)
        repeat.clear();

    return step;
}
