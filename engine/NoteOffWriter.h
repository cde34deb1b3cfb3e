#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Writes note-offs into a block's MIDI. Events at one sample reach a receiver in the
// order they stand, and a note-off ends whatever note of its key and channel sounds
// then: one that ends a note begun before its sample therefore stands ahead of a
// note-on of that key and channel at the same sample, or it would end the new note
// instead. Otherwise it goes last at its sample, as any added event does, so note-ons
// of other keys (a tie to another key) still come first, and a note that begins and
// ends at one sample keeps its note-on ahead of its note-off.
class NoteOffWriter
{
public:
    // noteOnSample: where the ended note's note-on stands in this block, -1 when it
    // began in an earlier one.
    static void write (juce::MidiBuffer& out, int channel, int noteNumber, int sample, int noteOnSample);

private:
    // Moves the last event at the sample ahead of the first note-on there of the
    // status's channel and the key, if there is one. Works in place: no allocation.
    static void moveAheadOfNoteOn (juce::MidiBuffer& out, int channelIndex, int noteNumber, int sample);
};
