// The built plug-in library driven through its VST 2 entry by our command-line host,
// the way any host loads it.
#include "HostRun.h"

#include "PluginStateChunk.h"

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <map>

namespace
{
// Each test gets its own temporary files: one for the MIDI the host writes and two for state
// chunks. The host is given their full paths, and `juce::TemporaryFile` deletes them when the
// fixture is destroyed.
class HostLevel : public ::testing::Test
{
protected:
    juce::TemporaryFile midiFile { ".mid" }, firstChunk { ".chunk" }, secondChunk { ".chunk" };
};

// Notes whose last note-on no note-off follows, as "channel:key@tick".
juce::StringArray hangingNotes (const juce::MidiMessageSequence& track)
{
    // Maps each (channel, key) to the timestamp of its latest note-on. A repeated note-on of the
    // same pair overwrites the entry, so two note-ons followed by one note-off count as closed.
    std::map<std::pair<int, int>, double> sounding;
    for (const auto* event : track)
    {
        const auto& m = event->message;
        // With JUCE's defaults a note-on of velocity 0 is not a note-on but is a note-off, so it
        // closes the key.
        if (m.isNoteOn())
            sounding[{ m.getChannel(), m.getNoteNumber() }] = m.getTimeStamp();
        else if (m.isNoteOff())
            sounding.erase ({ m.getChannel(), m.getNoteNumber() });
    }

    // The map is ordered by channel, then key, so the list comes out sorted that way; key 48 on
    // channel 1 left open at tick 1920 reads "1:48@1920".
    juce::StringArray hanging;
    for (const auto& [key, tick] : sounding)
        hanging.add (juce::String (key.first) + ":" + juce::String (key.second) + "@" + juce::String (tick));
    return hanging;
}

// A type-1 file with one track at 960 ticks per quarter, whose declared track
// length is its real one and whose end of track follows the last event.
void expectOneTrackStandardMidiFile (const juce::MemoryBlock& file)
{
    const auto* bytes = static_cast<const juce::uint8*> (file.getData());
    // 26 bytes is the 14-byte header chunk, the 8-byte track header and the 4-byte end of track,
    // so a larger file holds at least one more byte.
    ASSERT_GT (file.getSize(), 26u);

    // The chunk length is 6, the format 1 and the track count 1. The division 0x03c0 is 960 ticks
    // per quarter, and the track chunk's tag follows directly.
    const juce::uint8 header[] = { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xc0, 'M', 'T', 'r', 'k' };
    EXPECT_EQ (std::memcmp (bytes, header, sizeof (header)), 0);
    // Bytes 18 to 21 hold the track length. With 22 bytes of headers before the track, a 100-byte
    // file must declare 78, so nothing lies outside the track.
    EXPECT_EQ (juce::ByteOrder::bigEndianInt (bytes + 18), file.getSize() - 22);

    const juce::uint8 endOfTrack[] = { 0x00, 0xff, 0x2f, 0x00 };
    // Delta 0, meta type 0x2f, length 0: the file ends exactly on the end-of-track event.
    EXPECT_EQ (std::memcmp (bytes + file.getSize() - 4, endOfTrack, 4), 0);
}
} // namespace

TEST_F (HostLevel, ReadsTheIdentityThroughTheEntryPoint)
{
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--info" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    // Each expected line is searched for anywhere in the output, so neither their order nor extra
    // lines matter.
    for (const char* line : { "name: KW-Varnolt2_free", "vendor: Corvalen", "product: KW-Varnolt2_free",
                              "unique id: Kw42", "version: 0x10018 (1.0.24)", "vendor version: 0x10018",
                              "category: 2", "flags: 0x131 editor replacing chunks synth",
                              "audio: 2 in, 2 out", "midi channels: 16 in, 16 out", "programs: 1", "tail: 0",
                              "can do receiveVstEvents: yes", "can do sendVstMidiEvent: yes",
                              "can do receiveVstTimeInfo: yes", "can do bypass: yes" })
        EXPECT_TRUE (run.output.contains (line)) << line << "\n" << run.output;
}

TEST_F (HostLevel, PlaysBarsAndWritesAStandardMidiFile)
{
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "2", "--tempo", "140", "--rate", "48000",
                                "--block", "256", "--midi-out", midiFile.getFile().getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("played 2.00 bars at 140.00 bpm")) << run.output;

    juce::FileInputStream stream (midiFile.getFile());
    juce::MidiFile file;
    ASSERT_TRUE (file.readFrom (stream));
    EXPECT_EQ (file.getTimeFormat(), 960);
    ASSERT_EQ (file.getNumTracks(), 1);

    juce::MidiMessageSequence tempos;
    file.findAllTempoEvents (tempos);
    ASSERT_EQ (tempos.getNumEvents(), 1);
    // The file stores microseconds per quarter as an integer: 60e6 / 140 = 428571.43 is written as
    // 428571, which reads back as about 140.0001 bpm, hence the tolerance.
    EXPECT_NEAR (60.0 / tempos.getEventPointer (0)->message.getTempoSecondsPerQuarterNote(), 140.0, 0.01);
}

TEST_F (HostLevel, StateChunkSurvivesASaveAndLoadRoundTrip)
{
    const auto save = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "1", "--quiet",
                                 "--save-state", firstChunk.getFile().getFullPathName() });
    ASSERT_EQ (save.exitCode, 0) << save.output;

    juce::MemoryBlock chunk;
    ASSERT_TRUE (firstChunk.getFile().loadFileAsData (chunk));
    // More than the 9 bytes of wrapper, so at least one byte of text.
    ASSERT_GT (chunk.getSize(), 9u);
    // The framework's binary wrapper: magic, length, XML text, terminating zero.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (chunk.getData()), 0x21324356u);
    const auto length = juce::ByteOrder::littleEndianInt (static_cast<const char*> (chunk.getData()) + 4);
    // 8 bytes of magic and length, the text, then one zero byte: a 1000-byte text makes a
    // 1009-byte chunk.
    ASSERT_EQ (length + 9, chunk.getSize());
    EXPECT_EQ (static_cast<const char*> (chunk.getData())[chunk.getSize() - 1], 0);
    // The text after the 8-byte header is read up to its terminating zero and must contain this
    // tag.
    EXPECT_TRUE (juce::String (static_cast<const char*> (chunk.getData()) + 8).contains ("<DUVOZAVOD2UDAZ"));

    const auto reload = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "1", "--quiet",
                                   "--load-state", firstChunk.getFile().getFullPathName(),
                                   "--save-state", secondChunk.getFile().getFullPathName() });
    ASSERT_EQ (reload.exitCode, 0) << reload.output;
    // The host reports how many bytes it read, which must be the saved chunk's full size.
    EXPECT_TRUE (reload.output.contains ("loaded state: " + juce::String ((int) chunk.getSize()) + " bytes"));

    juce::MemoryBlock reloaded;
    ASSERT_TRUE (secondChunk.getFile().loadFileAsData (reloaded));
    // Byte-for-byte equality: loading, playing a bar and saving again leaves the state unchanged.
    EXPECT_EQ (reloaded, chunk);
}

TEST_F (HostLevel, RefusesWhatItCannotRunWithOneLineAndAnExitCode)
{
    struct Case { juce::StringArray arguments; int exitCode; const char* message; };
    // Exit code 1 marks a plug-in or state file that cannot be loaded. Exit code 2 marks a bad
    // command line, including no plug-in at all.
    const Case cases[] = {
        { { "/nonexistent/plugin.so" }, 1, "no such file" },
        { { KW_TEST_NOENTRY_PATH }, 1, "no VST 2 entry point" },
        { { KW_TEST_NULLENTRY_PATH }, 1, "returned no effect" },
        { { KW_TEST_PLUGIN_PATH, "--tempo", "fast" }, 2, "bad value for --tempo" },
        { { KW_TEST_PLUGIN_PATH, "--bars" }, 2, "--bars needs a value" },
        { { KW_TEST_PLUGIN_PATH, "--frobnicate" }, 2, "unknown option" },
        { { KW_TEST_PLUGIN_PATH, "--click", "10" }, 2, "bad value for --click" },
        { { KW_TEST_PLUGIN_PATH, "--click", "10,-3" }, 2, "bad value for --click" },
        { { KW_TEST_PLUGIN_PATH, "--click", "1.5,3" }, 2, "bad value for --click" },
        { { KW_TEST_PLUGIN_PATH, "--right-click", "7" }, 2, "bad value for --right-click" },
        { { KW_TEST_PLUGIN_PATH, "--then-play", "-1" }, 2, "bad value for --then-play" },
        { { KW_TEST_PLUGIN_PATH, "--editor-openings", "0" }, 2, "bad value for --editor-openings" },
        { { KW_TEST_PLUGIN_PATH, "--editor-openings", "2.5" }, 2, "bad value for --editor-openings" },
        { { KW_TEST_PLUGIN_PATH, "--editor-openings", "3", "--screenshot", "x.png" }, 2, "give one of them" },
        { {}, 2, "no plug-in given" },
        { { KW_TEST_PLUGIN_PATH, "--load-state", "/nonexistent/state" }, 1, "cannot read state file" },
    };

    for (const auto& c : cases)
    {
        const auto run = runHost (c.arguments);
        EXPECT_EQ (run.exitCode, c.exitCode) << c.arguments.joinIntoString (" ") << "\n" << run.output;
        // The prefix is checked at the very start of the output, so nothing may be printed ahead
        // of the error line.
        EXPECT_TRUE (run.output.startsWith ("kwhost: ") && run.output.contains (c.message)) << run.output;
    }
}

TEST_F (HostLevel, PlaysAClockedNoteStreamOnTheStepGrid)
{
    const double tempo = 123.0, rate = 44100.0;
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "2", "--tempo", "123", "--rate", "44100",
                                "--block", "512", "--midi-out", midiFile.getFile().getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    // The host's own log gives every event's sample position: a note-on where each
    // step starts, its note-off the step's ticks at the gate (0.5) less six samples later.
    const double cycle = 44100.0 * 60.0 / 123.0 * 4.0;
    // 44100 * 60 / 123 / 480 = 44.81707, times 99.999999 and floored gives 4481, that is 44.81.
    // Then 44.81 * 120 * 0.5 = 2688.6 truncates to 2688, so each expected note-off lands 2682
    // samples after its note-on.
    const int noteLength = (int) (std::floor (44100.0 * 60.0 / 123.0 / 480.0 * 99.999999) * 0.01 * 120.0 * 0.5);
    juce::Array<juce::int64> loggedOns, loggedOffs, expectedOns, expectedOffs;
    // Every listed line with a sample position that is not a note-on is taken as a note-off.
    for (const auto& line : juce::StringArray::fromLines (run.output))
    {
        if (! line.contains (" sample "))
            continue;
        const auto sample = line.fromFirstOccurrenceOf (" sample ", false, false).trim().getLargeIntValue();
        (line.contains ("note-on") ? loggedOns : loggedOffs).add (sample);
    }
    for (int step = 0; step < 32; ++step)
    {
        const int cycleIndex = step / 16, k = step % 16;
        // Step 1 gives ceil(86048.78 / 15.998) - 1 = 5379 - 1 = 5378, with its note-off at 8060.
        // Step 16 gives ceil(86048.78) - 1 = 86048.
        const auto on = step == 0 ? (juce::int64) 0 : (juce::int64) std::ceil ((cycleIndex + k / 15.998) * cycle) - 1;
        expectedOns.add (on);
        expectedOffs.add (on + noteLength - 6);
    }
    // Whole blocks can run past the second bar, so only the first 32 logged events count. If fewer
    // were logged, the comparison fails.
    loggedOns.resize (juce::jmin (loggedOns.size(), 32));
    loggedOffs.resize (juce::jmin (loggedOffs.size(), 32));
    EXPECT_EQ (loggedOns, expectedOns);
    EXPECT_EQ (loggedOffs, expectedOffs);

    juce::FileInputStream stream (midiFile.getFile());
    juce::MidiFile file;
    ASSERT_TRUE (file.readFrom (stream));
    ASSERT_EQ (file.getNumTracks(), 1);
    // A copy, because `updateMatchedPairs` changes the sequence, and it must run before
    // `getIndexOfMatchingKeyUp` can find note-offs.
    auto track = *file.getTrack (0);
    track.updateMatchedPairs();

    // Sixteen steps per bar, each starting where the clock's cycle passes k / 15.998.
    const double cycleSamples = rate * 60.0 / tempo * 4.0;
    std::vector<double> expectedTicks;
    for (int cycle = 0; cycle < 2; ++cycle)
    {
        for (int k = 0; k < 16; ++k)
        {
            const double sample = (cycle == 0 && k == 0) ? 0.0 : std::ceil ((cycle + k / 15.998) * cycleSamples) - 1.0;
            // Samples become seconds, then quarters, then ticks at 960 per quarter: step 1 gives
            // 5378 * 2.05 * 960 / 44100 = 239.998, which rounds to 240.
            expectedTicks.push_back (std::round (sample / rate * tempo / 60.0 * 960.0));
        }
    }

    // The host plays whole blocks, so the next bar's first note may just be in the file.
    std::vector<double> onTicks;
    // Stops at 32 note-ons, so a first note of a third bar caught in the last block is left out.
    for (int i = 0; i < track.getNumEvents() && onTicks.size() < expectedTicks.size(); ++i)
    {
        const auto& m = track.getEventPointer (i)->message;
        if (! m.isNoteOn())
            continue;
        onTicks.push_back (m.getTimeStamp());
        EXPECT_EQ (m.getChannel(), 1);
        // Every note is closed before the next one starts.
        ASSERT_NE (track.getIndexOfMatchingKeyUp (i), -1) << "note at tick " << m.getTimeStamp();
    }
    EXPECT_EQ (onTicks, expectedTicks);
}

TEST_F (HostLevel, EveryNoteInTheWrittenFileEndsAfterTheTransportStops)
{
    struct Case
    {
        juce::String name;
        juce::MemoryBlock state;
        int keyPlayed;
    };

    std::vector<Case> cases;
    // `seq_mode` values 0 to 5, none of which requires a particular key, marked by -1.
    for (int mode = 0; mode < 6; ++mode)
        cases.push_back ({ "seq_mode " + juce::String (mode), stateWith ({ { "seq_mode", (float) mode } }), -1 });
    // Four echoes, each a fifth above the last, a third of a step late each time:
    // echoes outlive their notes, and some sound across the stop.
    cases.push_back ({ "note echo", stateWith ({ { "fx_necho_repeat", 3.0f }, { "fx_necho_pitch", 7.0f }, { "fx_necho_offset", 1.0f } },
                                               "MIDIFX:70"), 55 });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto run = playState (c.state, midiFile.getFile(), { "--bars", "2" });
        ASSERT_EQ (run.exitCode, 0) << run.output;

        juce::MemoryBlock bytes;
        ASSERT_TRUE (midiFile.getFile().loadFileAsData (bytes));
        expectOneTrackStandardMidiFile (bytes);

        juce::MemoryInputStream stream (bytes, false);
        juce::MidiFile file;
        ASSERT_TRUE (file.readFrom (stream));
        const auto& track = *file.getTrack (0);

        int noteOns = 0, channelEvents = 0;
        // Starts true when no key is required, so only the echo case can fail this check.
        bool keyFound = c.keyPlayed < 0;
        for (const auto* event : track)
        {
            // Every non-meta event counts, note-offs written after the stop included.
            channelEvents += event->message.isMetaEvent() ? 0 : 1;
            noteOns += event->message.isNoteOn() ? 1 : 0;
            keyFound = keyFound || (event->message.isNoteOn() && event->message.getNoteNumber() == c.keyPlayed);
        }
        // More than four note-ons, so the check on hanging notes runs over a real stream.
        EXPECT_GT (noteOns, 4);
        EXPECT_TRUE (keyFound);
        const auto hanging = hangingNotes (track);
        EXPECT_TRUE (hanging.isEmpty()) << hanging.joinIntoString (" ");

        // The listing shows every event of the file, the closing note-offs too.
        int listed = 0;
        for (const auto& line : juce::StringArray::fromLines (run.output))
            listed += line.contains (" sample ") ? 1 : 0;
        // The host must log each channel event it writes to the file, one line with a sample
        // position per event.
        EXPECT_EQ (listed, channelEvents);
    }
}
