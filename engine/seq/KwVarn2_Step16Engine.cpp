/*
 * Chooses the next of sixteen steps from a queue that refills with steps 0..15 whenever it
 * empties. Each front step's action decides whether it plays, is passed over, restarts the pass or
 * turns the order back. Divided steps load the shared repeat state, and every other played step
 * clears it.
 */
#include "engine/seq/KwVarn2_Step16Engine.h"

KwVarn2_Step16Engine::KwVarn2_Step16Engine (Step16SeqData* data)
    : SixteenStepEngine (data)
{
}

void KwVarn2_Step16Engine::reset()
{
    repeat.clear();
    reversing = false;
    stepQueue.clear();
}

int KwVarn2_Step16Engine::action (const Step16SeqSnapshot& s, int step) const noexcept
{
    // Actions outside the known eight play as normal steps.
    const int a = s.stepAction[juce::jlimit (0, 15, step)].load();
    return juce::isPositiveAndNotGreaterThan (a, 7) ? a : normal;
}

int KwVarn2_Step16Engine::nextStep (const Step16SeqSnapshot& s, int32_t stepSampleOffset, double ticksPerStep,
                                    int32_t numSamples, double samplesPerTick) noexcept
{
    bool anyPlayable = false;
    for (int i = 0; i < 16 && ! anyPlayable; ++i)
        anyPlayable = action (s, i) != skip && action (s, i) != resetToFirst;
    if (! anyPlayable)
        return -1;

    for (;;)
    {
        // chooseStep zeroes searchGuard, so one search makes at most 128 tries before giving up.
        if (searchGuard++ >= 128)
            return -1;

        if (stepQueue.empty())
        {
            for (int i = 0; i < 16; ++i)
                stepQueue.push (i);
            reversing = false;
        }

        const int step = stepQueue.front();

        switch (action (s, step))
        {
            case skip:
                stepQueue.popFront();
                continue;

            // Emptying the queue makes the next loop pass refill it from step 0.
            case resetToFirst:
                stepQueue.clear();
                continue;

            case reverse:
                if (! reversing)
                {
                    // Sub-steps still pending from an earlier step end here.
                    repeat.clear();
                    stepQueue.clear();
                    // The reverse step itself plays, and the queue then holds the steps below it
                    // down to 1. Reversing at step 9 queues 8 down to 1, and step 0 comes with the
                    // next refill.
                    for (int back = step - 1; back >= 1; --back)
                        stepQueue.push (back);
                    reversing = true;
                    return step;
                }
                // A reverse step met while already reversing plays as a normal step.
                repeat.clear();
                stepQueue.popFront();
                return step;

            case divide2:
            case divide3:
            case divide4:
            {
                const int n = repeatFactors[action (s, step) - 1];
                const StepRepeatState::Mark plain[StepRepeatState::maximumMarks] {};
                // A multiplier of 0 or less gives mode 1 and any other value mode 2; every mark is
                // zero.
                repeat.setup (s.stepActionDivMul[step].load() <= 0 ? 1 : 2, n, step, stepSampleOffset, numSamples,
                              samplesPerTick, ticksPerStep, plain);
                stepQueue.popFront();
                return step;
            }

            default:
                repeat.clear();
                stepQueue.popFront();
                return step;
        }
    }
}
