// Each built engine played through the plug-in's VST 2 entry by our command-line
// host: the state chosen here travels in as a chunk, the notes come out as a MIDI file.
#include "HostRun.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Processor = Kwvarnolt2_freeAudioProcessor;

// The note numbers of the first `count` note-ons; each of them must be closed.
std::vector<int> playThroughHost (const std::function<void (Processor&)>& setUp, size_t count, int bars = 1)
{
    // Both temporary files outlive the inner block and the host run, so the chunk written below
    // and the MIDI file the host writes are still on disk when the host starts and when the notes
    // are read back.
    juce::TemporaryFile chunkFile { ".chunk" }, midiFile { ".mid" };
    {
        // The processor lives only inside this block and is destroyed before the host starts, so
        // the saved chunk is the only thing that carries its state to the host.
        Processor processor;
        setUp (processor);
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        EXPECT_TRUE (chunkFile.getFile().replaceWithData (chunk.getData(), chunk.getSize()));
    }

    // The host plays `bars` bars (one by default) at 120 bpm and 44.1 kHz in 512-sample blocks,
    // loads the chunk as the plug-in state and writes the notes it receives to the MIDI file.
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", juce::String (bars), "--tempo", "120", "--rate", "44100",
                                "--block", "512", "--quiet", "--load-state", chunkFile.getFile().getFullPathName(),
                                "--midi-out", midiFile.getFile().getFullPathName() });
    // A failed run is reported together with the host's output, but the function still reads
    // whatever MIDI file exists, so the note comparison in the caller fails as well.
    EXPECT_EQ (run.exitCode, 0) << run.output;

    juce::FileInputStream stream (midiFile.getFile());
    juce::MidiFile file;
    std::vector<int> notes;
    // An unreadable file or one without tracks gives an empty list, and the caller's expected list
    // then fails to match.
    if (! file.readFrom (stream) || file.getNumTracks() < 1)
        return notes;

    auto track = *file.getTrack (0);
    // updateMatchedPairs links each note-on to its note-off; without it, getIndexOfMatchingKeyUp
    // would not find the closing event.
    track.updateMatchedPairs();
    // Only the first `count` note-ons are collected and checked for a note-off; any notes after
    // them are ignored.
    for (int i = 0; i < track.getNumEvents() && notes.size() < count; ++i)
    {
        const auto& m = track.getEventPointer (i)->message;
        if (m.isNoteOn())
        {
            notes.push_back (m.getNoteNumber());
            EXPECT_NE (track.getIndexOfMatchingKeyUp (i), -1) << "note " << m.getNoteNumber() << " is never closed";
        }
    }
    return notes;
}

// Step s gets pitch (s - 1) % 13, so steps 1 to 13 take 0 to 12 and steps 14 to 16 take 0, 1 and
// 2; the expected lists show these as notes 48 to 60, then 48, 49 and 50.
void setPitches (Processor& p, const juce::String& stem, int count)
{
    for (int s = 1; s <= count; ++s)
        p.setParameterValue (stem + juce::String (s), (float) ((s - 1) % 13));
}
} // namespace

TEST (EngineHostRun, AcidPlaysItsStepsWithAnOffStepSilent)
{
    const auto notes = playThroughHost ([] (Processor& p)
    {
        // Step 3 is switched off, so 50 is absent. Step 16 has pitch 15 % 13 = 2, and with its
        // octave at 1 it sounds as 50 + 12 = 62. Fifteen notes cover the fifteen steps that sound.
        p.setParameterValue ("seq_mode", 0.0f);
        setPitches (p, "seq_pitch", 16);
        p.setParameterValue ("seq_on3", 0.0f);
        p.setParameterValue ("seq_oct16", 1.0f);
    }, 15);
    EXPECT_EQ (notes, (std::vector<int> { 48, 49, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 48, 49, 62 }));
}

TEST (EngineHostRun, Step16PlaysItsStepsAroundASkippedOne)
{
    const auto notes = playThroughHost ([] (Processor& p)
    {
        p.setParameterValue ("seq_mode", 3.0f);
        setPitches (p, "step16_pitch", 16);
        // Step 5 gets action 5, and the expected list plays no 52 for it. After step 16 (50), the
        // sixteenth note is step 1 again (48).
        p.setParameterValue ("step16_stepact5", 5.0f);
    }, 16);
    EXPECT_EQ (notes, (std::vector<int> { 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59, 60, 48, 49, 50, 48 }));
}

TEST (EngineHostRun, HexaWalksTheRingOfItsReset)
{
    const auto notes = playThroughHost ([] (Processor& p)
    {
        p.setParameterValue ("seq_mode", 4.0f);
        // Only seven pitches are set. The expected notes run 48 to 54 once, then keep going round
        // 49 to 54, so the first step does not come back.
        setPitches (p, "hexa_pitch", 7);
    }, 16);
    EXPECT_EQ (notes, (std::vector<int> { 48, 49, 50, 51, 52, 53, 54, 49, 50, 51, 52, 53, 54, 49, 50, 51 }));
}

TEST (EngineHostRun, DarkPlaysUpToItsJumpWithAnOffStepSilent)
{
    const auto notes = playThroughHost ([] (Processor& p)
    {
        p.setParameterValue ("seq_mode", 1.0f);
        // Dark pitches are normalised: step s gets (s - 1) / 12. The expected list shows step s as
        // 47 + s, step 3 silent, and the run going back to step 1 after step 6.
        for (int s = 1; s <= 16; ++s)
            p.setParameterValue ("darkseq_pitch" + juce::String (s), (float) (s - 1) / 12.0f);
        p.setParameterValue ("darkseq_buttona3", 1.0f);
        p.setParameterValue ("darkseq_buttonb6", 1.0f);
    }, 12);
    EXPECT_EQ (notes, (std::vector<int> { 48, 49, 51, 52, 53, 48, 49, 51, 52, 53, 48, 49 }));
}

TEST (EngineHostRun, M5816DividesAStepAndPassesOverASkippedOne)
{
    const auto notes = playThroughHost ([] (Processor& p)
    {
        p.setParameterValue ("seq_mode", 2.0f);
        setPitches (p, "m5816_pitch", 16);
        // A count of 2 on step 2 plays 49 twice. Skipping step 6 removes 53, so 52 is followed by
        // 54.
        p.setParameterValue ("m5816_scount2", 2.0f);
        p.setParameterValue ("m5816_skip6", 1.0f);
    }, 16);
    EXPECT_EQ (notes, (std::vector<int> { 48, 49, 49, 50, 51, 52, 54, 55, 56, 57, 58, 59, 60, 48, 49, 50 }));
}

TEST (EngineHostRun, EuclidPlaysItsFourDefaultTracksTogether)
{
    // Only the mode is set; the four tracks keep their default settings, and the expected order is
    // the order of note-ons in the file.
    const auto notes = playThroughHost ([] (Processor& p) { p.setParameterValue ("seq_mode", 5.0f); }, 12);
    EXPECT_EQ (notes, (std::vector<int> { 60, 71, 71, 64, 67, 71, 60, 71, 71, 64, 67, 71 }));
}
