/*
 * Reads a zone's base note from the MIDI map state, using noNote when it is absent, and names only
 * notes 0 to 127.
 */
#include "gui/main/MidiMapZoneText.h"
#include "gui/kit/MidiNoteName.h"

int MidiMapZoneText::readZone (const juce::ValueTree& midiMapState, const juce::Identifier& zone)
{
    return (int) midiMapState.getProperty (zone, noNote);
}

bool MidiMapZoneText::isNote (int value) noexcept
{
    return juce::isPositiveAndBelow (value, 128);
}

juce::String MidiMapZoneText::noteText (int value)
{
    return isNote (value) ? midiNoteName (value) : juce::String ("----");
}
