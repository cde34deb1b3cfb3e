#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Picks the next of sixteen steps by the shared direction, start and size controls
// (Acid and M5816). Direction: 0 forward, 1 backward, 2 ping-pong without repeating
// the end steps, 3 ping-pong playing them twice, 4 random, 5 shuffle (each window step
// once per cycle, in random order). The window is the count steps from start on,
// wrapping past step 15 to step 0.
//
// A pass is a queue of sixteen offsets; every pick consumes one, so a search always
// ends with the pass. All storage is fixed, nothing allocates, and the shuffle draws
// from the engine's own generator.
class StepDirectionPicker
{
public:
    static constexpr int numSteps = 16;

    struct Pick
    {
        int step = -1;
        bool retry = false;     // the pick lies outside the window (or is an end step not to repeat)
        bool noStep = false;    // the search ends here without a step
    };

    // Empties both queues, so the next pick starts a fresh pass at the window start.
    void clearQueues() noexcept;

    // One pick with its refill test. maximumDraws bounds the random and shuffle
    // draws; missesEndSearch says whether running out of them ends the search with
    // no step (otherwise the last draw stands and fails the window test).
    Pick pick (int direction, int start, int count, juce::Random& random, int maximumDraws, bool missesEndSearch) noexcept;

    // Settles the pick: removes the element it came from.
    void consume (int direction) noexcept;

    // The whole search as the Acid engine runs it: up to 256 draws, misses end it.
    int nextStep (int direction, int start, int count, juce::Random& random) noexcept;

    static bool inWindow (int step, int start, int count) noexcept;

    bool refillPending = false;

private:
    struct Queue
    {
        std::array<int, numSteps> items {};
        int head = 0, size = 0;

        bool empty() const noexcept { return size <= 0; }
        int front() const noexcept { return items[(size_t) head]; }
        void popFront() noexcept { if (size > 0) { ++head; --size; } }
        void clear() noexcept { head = size = 0; }
        void fill() noexcept { for (int i = 0; i < numSteps; ++i) items[(size_t) i] = i; head = 0; size = numSteps; }
    };

    void refillShuffleBag (int count, juce::Random& random) noexcept;

    Queue forwardQueue, backwardQueue;
    std::array<int, numSteps> shuffleBag {};
    int shuffleBagSize = 0;
    bool lastFromForward = true;
};
