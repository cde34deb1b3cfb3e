#pragma once

#include <juce_data_structures/juce_data_structures.h>

// How the panels read and name the base notes of the MIDI map zones ("MidiMapState").
namespace MidiMapZoneText
{
    // What a zone reads when its property is missing: no note.
    constexpr int noNote = 129;

    // The zone's property as an integer, noNote when absent.
    int readZone (const juce::ValueTree& midiMapState, const juce::Identifier& zone);
    bool isNote (int value) noexcept;
    // The note's name, or "----" for a zone that is off (128), unset or out of range.
    juce::String noteText (int value);
}
