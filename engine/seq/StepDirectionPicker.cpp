/*
 * Chooses sequencer steps inside a wrapping window. pick maps a queue offset, a random draw or a
 * shuffle-bag entry to a step, and consume removes the queue element it used. nextStep repeats the
 * two until a pick lands in the window. Ping-pong runs the forward queue, then the backward one.
 * Both queues refill when the direction's queues are empty or refillPending is set.
 */
#include "engine/seq/StepDirectionPicker.h"

void StepDirectionPicker::clearQueues() noexcept
{
    forwardQueue.clear();
    backwardQueue.clear();
}

bool StepDirectionPicker::inWindow (int step, int start, int count) noexcept
{
    if (count >= numSteps)
        return true;
    // Double modulo keeps negative differences in 0..15: step 1 with start 14 gives ((1 - 14) % 16
    // + 16) % 16 = 3, which lies inside a count of 4.
    const int offset = ((step - start) % numSteps + numSteps) % numSteps;
    return offset < count;
}

void StepDirectionPicker::refillShuffleBag (int count, juce::Random& random) noexcept
{
    shuffleBagSize = juce::jlimit (0, numSteps, count);
    for (int i = 0; i < shuffleBagSize; ++i)
        shuffleBag[(size_t) i] = i;

    // Fisher-Yates: every order equally likely.
    for (int i = shuffleBagSize - 1; i > 0; --i)
        std::swap (shuffleBag[(size_t) i], shuffleBag[(size_t) random.nextInt (i + 1)]);
}

StepDirectionPicker::Pick StepDirectionPicker::pick (int d, int a, int n, juce::Random& random,
                                                      int maximumDraws, bool missesEndSearch) noexcept
{
    // Start is wrapped into 0..15 (-1 becomes 15), and count is held to 1..16.
    a = ((a % numSteps) + numSteps) % numSteps;
    n = juce::jlimit (1, numSteps, n);

    const bool pingPong = d == 2 || d == 3;
    const bool refillDue = pingPong ? (forwardQueue.empty() && backwardQueue.empty()) : forwardQueue.empty();

    if (refillDue || refillPending)
    {
        refillPending = false;
        forwardQueue.fill();
        backwardQueue.fill();
    }

    Pick result;
    auto wrap = [] (int s) { return ((s % numSteps) + numSteps) % numSteps; };

    switch (d)
    {
        case 0:
            if (forwardQueue.empty()) { result.noStep = true; return result; }
            result.step = wrap (a + forwardQueue.front());
            break;

        case 1:
            if (forwardQueue.empty()) { result.noStep = true; return result; }
            // Offset k gives step a + 15 - k, so offsets below 16 - n fall outside the window;
            // with a = 0 and n = 4, the steps played are 3, 2, 1, 0.
            result.step = wrap (a - forwardQueue.front() + 15);
            break;

        case 2:
        case 3:
            if (! forwardQueue.empty())
            {
                lastFromForward = true;
                result.step = wrap (a + forwardQueue.front());
            }
            else if (! backwardQueue.empty())
            {
                lastFromForward = false;
                result.step = wrap (a - backwardQueue.front() + 15);
                // Mode 2 marks the window's first and last step as retry on the way back, so each
                // sounds once per turn.
                if (d == 2 && (result.step == a || result.step == wrap (a + n - 1)))
                    result.retry = true;
            }
            else
            {
                result.noStep = true;
                return result;
            }
            break;

        case 4:
        {
            bool found = false;
            for (int draw = 0; draw < maximumDraws && ! found; ++draw)
            {
                // The draw is an offset 0..n-1 from a, so it lands in the window.
                result.step = wrap (a + random.nextInt (n));
                found = inWindow (result.step, a, n);
            }
            if (! found && missesEndSearch) { result.step = -1; result.noStep = true; return result; }
            break;
        }

        case 5:
        {
            if (shuffleBagSize <= 0)
            {
                refillShuffleBag (n, random);
                result.step = -1;
                break;
            }

            bool found = false;
            for (int draw = 0; draw < maximumDraws && ! found; ++draw)
            {
                // The bag is taken from its end; if count changed since the refill, an offset may
                // fall outside the new window and is rejected.
                result.step = wrap (a + shuffleBag[(size_t) --shuffleBagSize]);
                if (shuffleBagSize <= 0)
                    refillShuffleBag (n, random);
                found = n == numSteps || inWindow (result.step, a, n);
            }
            if (! found && missesEndSearch) { result.step = -1; result.noStep = true; return result; }
            break;
        }

        default:
            result.step = -1;
            break;
    }

    // A pick outside the window, from any mode, becomes a retry: nextStep consumes it and picks
    // again.
    if (result.step >= 0 && ! inWindow (result.step, a, n))
        result.retry = true;

    return result;
}

void StepDirectionPicker::consume (int d) noexcept
{
    if (d == 2 || d == 3)
    {
        // Remove the element the pick came from.
        if (! forwardQueue.empty())
            forwardQueue.popFront();
        else
            backwardQueue.popFront();
        return;
    }

    forwardQueue.popFront();
}

int StepDirectionPicker::nextStep (int direction, int start, int count, juce::Random& random) noexcept
{
    for (;;)
    {
        const auto p = pick (direction, start, count, random, 256, true);

        if (p.noStep || p.step < 0)
            return -1;

        // Retries are consumed too, so the sixteen offsets of a pass get used up and refilled
        // instead of being picked again and again.
        consume (direction);

        if (! p.retry)
            return p.step;
    }
}
