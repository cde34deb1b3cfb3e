#pragma once

#include <cstdint>

// One note as a sequencer engine generates it for the current block. The main engine
// numbers it, the effects rack may change it, the note output plays it.
struct SeqNote
{
    int32_t noteId = -1;
    int32_t sampleOffset = -1;     // note-on position in the block; negative counts as 0
    bool legato = false;           // tied into the next note
    int32_t lengthSamples = 0;
    float velocity = 0.0f;         // 0..1
    int32_t noteNumber = -1;       // -1: no note

    // What an engine appends when it plays nothing in a block.
    static SeqNote empty() noexcept { return {}; }
};
