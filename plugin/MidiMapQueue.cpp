/*
 * push and pop each move one event through the fifo's indices; push returns false when the queue
 * is full and pop returns false when it is empty.
 */
#include "plugin/MidiMapQueue.h"

bool MidiMapQueue::push (const MidiMapEvent& event) noexcept
{
    const auto scope = fifo.write (1);
    if (scope.blockSize1 < 1)
        return false;

    events[(size_t) scope.startIndex1] = event;
    return true;
}

bool MidiMapQueue::pop (MidiMapEvent& event) noexcept
{
    const auto scope = fifo.read (1);
    if (scope.blockSize1 < 1)
        return false;

    event = events[(size_t) scope.startIndex1];
    return true;
}
