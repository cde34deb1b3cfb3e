#pragma once

#include <array>
#include <cstddef>

// A queue of at most sixteen step numbers in fixed storage, front first: the steps
// still to come in a sequencer's pass. Nothing allocates, so it lives on the audio thread.
struct FixedStepQueue
{
    static constexpr int capacity = 16;

    std::array<int, capacity> items {};
    int head = 0, size = 0;

    bool empty() const noexcept { return size <= 0; }
    int front() const noexcept { return items[(std::size_t) head]; }
    void popFront() noexcept { if (size > 0) { ++head; --size; } }
    void clear() noexcept { head = size = 0; }

    void push (int v) noexcept
    {
        if (size == 0)
            head = 0;
        if (head + size < capacity)
            items[(std::size_t) (head + size++)] = v;
    }

    // first, first + 1, ..., first + count - 1.
    void fill (int first, int count) noexcept
    {
        clear();
        for (int i = 0; i < count; ++i)
            push (first + i);
    }
};
