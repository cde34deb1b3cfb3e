#include "gui/kit/MidiNoteName.h"
#include "plugin/HostCompatibility.h"

#include <cstdlib>

int midiNoteOctaveOffset (juce::PluginHostType::HostType hostType) noexcept
{
    using Host = juce::PluginHostType;

    switch (hostType)
    {
        case Host::FruityLoops:
            return 0;
        case Host::AvidProTools:
        case Host::CakewalkSonar8:
        case Host::CakewalkSonarGeneric:
        case Host::CakewalkByBandlab:
        case Host::Reaper:
            return 1;
        default:
            return 2;
    }
}

juce::String midiNoteName (int noteNumber, juce::PluginHostType::HostType hostType)
{
    static const juce::StringArray names { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    if (! juce::isPositiveAndBelow (noteNumber, 128))
        return "--";

    const int octaveFromZero = noteNumber / 12;
    const int octave = octaveFromZero - midiNoteOctaveOffset (hostType);

    return (octave < 0 ? "-" : "") + names[noteNumber - 12 * octaveFromZero] + juce::String (std::abs (octave));
}

juce::String midiNoteName (int noteNumber)
{
    // The host is found from the process once: asking again builds the host's description
    // anew each time, and editors name hundreds of notes as they are built.
    static const auto hostType = HostCompatibility::detectHostType();
    return midiNoteName (noteNumber, hostType);
}
