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
    bool noteOn = false;      // a struck note; false for a release (trigger events only)
    int32_t noteNumber = 0;

    bool operator== (const MidiMapEvent& other) const noexcept
    {
        return kind == other.kind && samplePosition == other.samplePosition && noteOn == other.noteOn && noteNumber == other.noteNumber;
    }
};
