#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Octave numbering of the host's piano roll: how many octaves below C0 note 0 lies.
// FL Studio names note 60 C5, Pro Tools, Sonar, Cakewalk and Reaper C4, all others C3.
int midiNoteOctaveOffset (juce::PluginHostType::HostType hostType) noexcept;

// A MIDI note's name with its octave as the given host numbers it: "C3", "A#0", and for
// octaves below zero the sign in front of the name ("-C2"). Anything outside 0..127
// (the "no note" value 129 among them) reads "--".
juce::String midiNoteName (int noteNumber, juce::PluginHostType::HostType hostType);

// The same for the host this plug-in runs in.
juce::String midiNoteName (int noteNumber);
