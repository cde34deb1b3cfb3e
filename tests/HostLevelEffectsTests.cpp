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

TEST (HostLevelEffects, ALoadedRackTransformsEveryNoteFromTheFirstThroughTheEntryPoint)
{
    // The host plays at once after loading, long before any timer of the plug-in
    // has run: the loaded rack acts on the very first note.
    struct Case { const char* rackOrder; const char* parameterId; float value; int shift; };
    const Case cases[] = {
        { "MIDIFX:20 10 40", "fx_oct", -1.0f, -12 },
        { "MIDIFX:20", "fx_tp", 12.0f, 12 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.rackOrder) + " " + c.parameterId);
        const auto plain = playWithState (stateWith ({ { c.parameterId, 0.0f } }, c.rackOrder));
        const auto shifted = playWithState (stateWith ({ { c.parameterId, c.value } }, c.rackOrder));
        ASSERT_GT (plain.size(), 8u);
        ASSERT_EQ (plain.size(), shifted.size());
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ (shifted[i], plain[i] + c.shift) << i;
    }
}
