#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <vector>

// Runs our command-line VST 2 host on the built plug-in, the way any host loads it.
struct HostRun
{
    int exitCode = -1;
    juce::String output;
};

// `environment` ("NAME=value" entries) is added to the host's environment.
inline HostRun runHost (const juce::StringArray& arguments, const juce::StringArray& environment = {})
{
    juce::StringArray command;
    if (! environment.isEmpty())
    {
        command.add ("/usr/bin/env");
        command.addArray (environment);
    }
    command.add (KW_TEST_HOST_PATH);
    command.addArray (arguments);

    juce::ChildProcess process;
    HostRun run;
    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return run;

    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    run.exitCode = (int) process.getExitCode();
    return run;
}

// The sample positions of the note-ons in kwhost's printed events, in order.
inline juce::StringArray noteOnSamplePositions (const juce::String& output)
{
    juce::StringArray positions;
    for (const auto& line : juce::StringArray::fromLines (output))
        if (line.contains ("note-on"))
            positions.add (line.fromFirstOccurrenceOf ("sample", false, false).trim().upToFirstOccurrenceOf (" ", false, false));
    return positions;
}

// One note-on or note-off of kwhost's printed events.
struct ListedNoteEvent
{
    bool on = false;
    int key = -1;
    int64_t sample = -1;
};

// The note events in kwhost's printed listing, in the order the plug-in sent them.
inline std::vector<ListedNoteEvent> listedNoteEvents (const juce::String& output)
{
    std::vector<ListedNoteEvent> events;
    for (const auto& line : juce::StringArray::fromLines (output))
    {
        const bool on = line.contains ("note-on");
        if (! on && ! line.contains ("note-off"))
            continue;

        events.push_back ({ on, line.fromFirstOccurrenceOf ("(", false, false).getIntValue(),
                            line.fromFirstOccurrenceOf ("sample", false, false).trim().getLargeIntValue() });
    }
    return events;
}

// Loads a state chunk into the plug-in, plays it and writes what it sent to `midiFile`.
inline HostRun playState (const juce::MemoryBlock& chunk, const juce::File& midiFile, const juce::StringArray& options)
{
    juce::TemporaryFile stateFile (".chunk");
    stateFile.getFile().replaceWithData (chunk.getData(), chunk.getSize());

    juce::StringArray arguments { KW_TEST_PLUGIN_PATH, "--load-state", stateFile.getFile().getFullPathName(),
                                  "--midi-out", midiFile.getFullPathName() };
    arguments.addArray (options);
    return runHost (arguments);
}

// The note-ons in the first track of a MIDI file, in order.
inline std::vector<juce::MidiMessage> playedNoteOns (const juce::File& midiFile)
{
    juce::FileInputStream stream (midiFile);
    juce::MidiFile file;
    std::vector<juce::MidiMessage> noteOns;
    if (! file.readFrom (stream) || file.getNumTracks() < 1)
        return noteOns;

    const auto& track = *file.getTrack (0);
    for (int i = 0; i < track.getNumEvents(); ++i)
        if (track.getEventPointer (i)->message.isNoteOn())
            noteOns.push_back (track.getEventPointer (i)->message);
    return noteOns;
}

// The keys of the note-ons in the first track of a MIDI file, in order.
inline std::vector<int> playedKeys (const juce::File& midiFile)
{
    std::vector<int> keys;
    for (const auto& noteOn : playedNoteOns (midiFile))
        keys.push_back (noteOn.getNoteNumber());
    return keys;
}

// The keys the plug-in plays for two bars from a state chunk.
inline std::vector<int> keysPlayedWithState (const juce::MemoryBlock& chunk)
{
    juce::TemporaryFile midiFile (".mid");
    const auto run = playState (chunk, midiFile.getFile(), { "--bars", "2", "--quiet" });
    if (run.exitCode != 0)
        return {};
    return playedKeys (midiFile.getFile());
}
