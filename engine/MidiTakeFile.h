#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A recorded take as a Standard MIDI File: format 1, 960 ticks per quarter note,
// one track holding the take's events and the track name "MidiRec". The name
// follows every event at tick 0 (the tempo first of all) and precedes the rest.
class MidiTakeFile
{
public:
    static constexpr int ticksPerQuarterNote = 960;
    static constexpr const char* trackName = "MidiRec";

    // Writes the take (time stamps in ticks) to the stream; false when the stream
    // refused the bytes. An empty take gives the 37 bytes of a named, empty track.
    static bool write (const juce::MidiMessageSequence& take, juce::OutputStream& stream);
};
