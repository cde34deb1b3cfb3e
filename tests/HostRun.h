#pragma once

#include <juce_core/juce_core.h>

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
