/*
 * Turns a raw note-on or note-off into a MIDI-map event by testing its key against the zones in a
 * fixed order. A note-on with velocity zero counts as a release.
 */
#include "plugin/MidiMapZones.h"

#include <juce_core/juce_core.h>

namespace
{
bool inZone (int key, int base, int numKeys) noexcept
{
    // Wide arithmetic, so no base (whatever a caller stored) can overflow.
    return key >= base && (juce::int64) key < (juce::int64) base + numKeys;
}
} // namespace

bool MidiMapZones::classify (const uint8_t* data, int numBytes, int samplePosition, MidiMapEvent& event) const noexcept
{
    // Fewer than three bytes cannot hold both a key and a velocity, so such messages are refused
    // before any byte is read.
    if (data == nullptr || numBytes < 3)
        return false;

    const int status = data[0] & 0xf0;
    if (status != 0x90 && status != 0x80)
        return false;

    const int key = data[1] & 0x7f;
    const bool struck = status == 0x90 && (data[2] & 0x7f) > 0;

    auto make = [&] (int kind, bool on)
    {
        event = { kind, samplePosition, on, key };
        return true;
    };

    // With transposeBase 48, keys 48 to 72 fall in the transpose zone.
    if (inZone (key, transposeBase, transposeKeys))
        return struck && make (MidiMapEvent::transpose, true);

    if (inZone (key, snapshotBase, snapshotKeys))
        return struck && make (MidiMapEvent::snapshotSelect, true);

    // Only the trigger key reports releases as well, as an event whose noteOn is false.
    if (key == triggerNote)
        return make (MidiMapEvent::trigger, struck);

    return false;
}
