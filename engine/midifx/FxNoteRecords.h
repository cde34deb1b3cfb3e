#pragma once

#include <cstdint>

// A note an effect adds to the block (a harmony or an echo). noteId names the
// note-off that ends it: the generated note it was made from, or the echo's own ID.
struct FxNote
{
    int32_t noteId = -1;
    int32_t sampleOffset = -1;
    float velocity = 0.0f;        // 0..1
    int32_t noteNumber = -1;      // -1: removed

    bool isLive() const noexcept { return noteNumber >= 0 && noteId >= 0; }
};

// The end of an echo note, reported by the note echo's tail.
struct EchoNoteOff
{
    int32_t sampleOffset = 0;
    int32_t noteId = 0;
};

// A note-on the rack has sent and still owes a note-off for.
struct SoundingNote
{
    int32_t noteId = 0;
    int32_t noteNumber = 0;
    int32_t channel = 1;
    // Sample of the note-on while its block is being finished, -1 afterwards: a
    // note-off in the same block never goes out before it.
    int32_t noteOnSample = -1;
};
