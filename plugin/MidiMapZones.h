#pragma once

#include "engine/MidiMapEvent.h"

// The three keyboard zones of the MIDI map for one block: the lowest key of the
// 25-key transpose zone, the lowest key of the 12-key snapshot zone and the
// trigger key. A zone that is switched off has the base 129, which no note matches.
struct MidiMapZones
{
    static constexpr int noNote = 129;
    static constexpr int transposeKeys = 25;
    static constexpr int snapshotKeys = 12;

    int transposeBase = noNote;
    int snapshotBase = noNote;
    int triggerNote = noNote;

    // Sorts one MIDI message (raw bytes) into an event. Returns false for a
    // message that makes none: no note, outside every zone, or a release in the
    // transpose or snapshot zone. The transpose zone wins over the snapshot zone,
    // which wins over the trigger key.
    bool classify (const uint8_t* data, int numBytes, int samplePosition, MidiMapEvent& event) const noexcept;
};
