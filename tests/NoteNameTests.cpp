// Note names: MIDI notes as the host's piano roll numbers their octaves, and pitch knob
// values named after the scale of the effects rack.
#include "gui/kit/MidiNoteName.h"
#include "gui/seq/PitchNoteName.h"

#include <gtest/gtest.h>

TEST (MidiNoteNames, OctavesFollowTheHost)
{
    using Host = juce::PluginHostType;
    struct Case { Host::HostType host; int note; const char* name; };
    const Case cases[] = {
        { Host::UnknownHost, 60, "C3" },     { Host::UnknownHost, 0, "-C2" },   { Host::UnknownHost, 13, "-C#1" },
        { Host::UnknownHost, 23, "-B1" },    { Host::UnknownHost, 24, "C0" },   { Host::UnknownHost, 127, "G8" },
        { Host::AbletonLive10, 61, "C#3" },
        { Host::Reaper, 36, "C2" },          { Host::Reaper, 47, "B2" },        { Host::Reaper, 60, "C4" },
        { Host::Reaper, 11, "-B1" },
        { Host::AvidProTools, 60, "C4" },    { Host::CakewalkSonar8, 60, "C4" },
        { Host::CakewalkSonarGeneric, 60, "C4" }, { Host::CakewalkByBandlab, 60, "C4" },
        { Host::FruityLoops, 0, "C0" },      { Host::FruityLoops, 60, "C5" },
        // Outside the MIDI range, including the "no note" value, nothing is named.
        { Host::UnknownHost, 129, "--" },    { Host::UnknownHost, 128, "--" },
        { Host::UnknownHost, -1, "--" },     { Host::FruityLoops, -13, "--" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (midiNoteName (c.note, c.host), c.name) << "host " << (int) c.host << ", note " << c.note;

    // The command line that runs the tests is no host the framework knows.
    EXPECT_EQ (midiNoteName (60), "C3");
}

TEST (PitchNoteNames, NamesAfterTheScale)
{
    std::array<int, 12> identity {};
    for (int i = 0; i < 12; ++i)
        identity[(size_t) i] = i;

    auto withEntry = [&] (int pitchClass, int entry)
    {
        auto map = identity;
        map[(size_t) pitchClass] = entry;
        return map;
    };

    struct Case { double pitch; bool scaled; bool rootShift; int root; std::array<int, 12> map; const char* name; };
    const Case cases[] = {
        // No scale: the plain name, with the octave's C at 12.
        { 0.0, false, false, 0, identity, "C" },   { 11.0, false, false, 0, identity, "B" },
        { 12.0, false, false, 0, identity, "C" },  { 3.9, false, false, 0, identity, "D#" },
        { 40.0, false, false, 0, identity, "C" },  { -1.0, false, false, 0, identity, "--" },
        // The initial scale names like no scale.
        { 4.0, true, false, 0, identity, "E" },    { 12.0, true, false, 0, identity, "C" },
        // An entry the scale drops stays dropped, whatever the root and its shift.
        { 0.0, true, false, 0, withEntry (0, -1), "--" },
        { 5.0, true, false, 5, withEntry (0, -1), "--" },
        { 0.0, true, true, 3, withEntry (0, -1), "--" },
        // Entry 12 lands on the root.
        { 7.0, true, false, 7, withEntry (0, 12), "G" },
        // Root shift: the pitch is a degree above the root; without it an absolute note.
        { 0.0, true, true, 2, identity, "D" },     { 0.0, true, false, 2, identity, "C" },
        { 11.0, true, true, 2, identity, "C#" },
        // Negative pitches never index outside the map.
        { -1.0, true, true, 0, identity, "B" },    { -13.0, true, true, 2, identity, "C#" },
        { -30.0, true, false, 2, identity, "D" },
    };

    for (const auto& c : cases)
    {
        ScaleDisplayMap scale;
        scale.rootShift = c.rootShift;
        scale.root = c.root;
        scale.map = c.map;
        EXPECT_EQ (noteNameForPitch (c.pitch, c.scaled ? &scale : nullptr), c.name)
            << "pitch " << c.pitch << ", root " << c.root << (c.rootShift ? " shifted" : "");
    }

    // A knob outside any main panel is named without a scale.
    juce::Slider knob;
    EXPECT_EQ (noteNameForPitch (12.0, knob), "C");
    EXPECT_EQ (noteNameForPitch (11.0, knob), "B");
}
