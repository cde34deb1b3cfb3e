#pragma once

#include <cstdint>

// One incoming note of the MIDI map, sorted by the processor and read by the
// main engine in the same block.
struct MidiMapEvent
{
    enum Kind : int32_t
    {
        transpose = 0,
        snapshotSelect = 1,
        trigger = 2
    };

    int32_t kind = transpose;
    int32_t samplePosition = 0;
    bool noteOn = false;
    int32_t noteNumber = 0;
};
