#pragma once

#include <cstdint>

// One note-off of the current block. It carries the channel its note started on, so
// a change of the output channel while the note sounds cannot leave it hanging, and
// where the note began in this block (-1: in an earlier one), so that it is written
// ahead of a new note of the same key at its sample.
struct NoteOffEvent
{
    int32_t noteNumber = 0;
    int32_t samplePosition = 0;
    int32_t noteId = 0;
    int32_t channel = 1;
    int32_t noteOnSample = -1;
};
