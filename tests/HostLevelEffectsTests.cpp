// The effects rack through the VST 2 entry: a state with effect settings loaded by
// our command-line host transforms the notes the plug-in plays.
#include "HostRun.h"

#include "PluginStateChunk.h"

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
    juce::TemporaryFile midiFile (".mid");
    const auto run = playState (chunk, midiFile.getFile(), { "--bars", "2", "--quiet" });
    EXPECT_EQ (run.exitCode, 0) << run.output;
    return playedKeys (midiFile.getFile());
}
} // namespace

TEST (HostLevelEffects, ALoadedRackTransformsTheNotesThroughTheEntryPoint)
{
    const auto plain = playWithState (stateWith ({ { "fx_oct", 0.0f } }));
    const auto shifted = playWithState (stateWith ({ { "fx_oct", -1.0f } }));
    // The loaded rack order reaches the rack through the message thread, moments
    // after the load: the first notes are not held to it.
    ASSERT_GT (plain.size(), 8u);
    ASSERT_EQ (plain.size(), shifted.size());
    for (size_t i = 4; i < plain.size(); ++i)
        EXPECT_EQ (shifted[i], plain[i] - 12) << i;
}
