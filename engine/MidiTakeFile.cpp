#include "engine/MidiTakeFile.h"

bool MidiTakeFile::write (const juce::MidiMessageSequence& take, juce::OutputStream& stream)
{
    juce::MidiMessageSequence track (take);
    // An event added at a time goes after the events already there at that time.
    track.addEvent (juce::MidiMessage::textMetaEvent (3, trackName), 0.0);

    juce::MidiFile file;
    file.setTicksPerQuarterNote (ticksPerQuarterNote);
    file.addTrack (track);
    return file.writeTo (stream, 1);
}
