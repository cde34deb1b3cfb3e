// The effects rack through the VST 2 entry: a state with effect settings loaded by
// our command-line host transforms the notes the plug-in plays.
#include "HostRun.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
std::vector<int> playedKeys (const juce::File& midiFile)
{
    juce::FileInputStream stream (midiFile);
    juce::MidiFile file;
    std::vector<int> keys;
    if (! file.readFrom (stream) || file.getNumTracks() < 1)
        return keys;

    const auto& track = *file.getTrack (0);
    for (int i = 0; i < track.getNumEvents(); ++i)
        if (track.getEventPointer (i)->message.isNoteOn())
            keys.push_back (track.getEventPointer (i)->message.getNoteNumber());
    return keys;
}

std::vector<int> playWithState (const juce::MemoryBlock& chunk)
{
    juce::TemporaryFile stateFile (".chunk"), midiFile (".mid");
    stateFile.getFile().replaceWithData (chunk.getData(), chunk.getSize());
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "2", "--quiet", "--load-state", stateFile.getFile().getFullPathName(),
                                "--midi-out", midiFile.getFile().getFullPathName() });
    EXPECT_EQ (run.exitCode, 0) << run.output;
    return playedKeys (midiFile.getFile());
}
} // namespace

TEST (HostLevelEffects, ALoadedRackTransformsTheNotesThroughTheEntryPoint)
{
    auto stateWith = [] (float octave)
    {
        Kwvarnolt2_freeAudioProcessor processor;
        processor.setParameterValue ("fx_oct", octave);
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    };

    const auto plain = playWithState (stateWith (0.0f));
    const auto shifted = playWithState (stateWith (-1.0f));
    // The loaded rack order reaches the rack through the message thread, moments
    // after the load: the first notes are not held to it.
    ASSERT_GT (plain.size(), 8u);
    ASSERT_EQ (plain.size(), shifted.size());
    for (size_t i = 4; i < plain.size(); ++i)
        EXPECT_EQ (shifted[i], plain[i] - 12) << i;
}
