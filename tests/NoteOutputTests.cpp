// Note-ons, note-offs and the monophonic phrasing of the note output.
#include "engine/NoteOffWriter.h"
#include "engine/NoteOutput.h"

#include <gtest/gtest.h>

namespace
{
struct Event
{
    int status, data1, data2, position;
    bool operator== (const Event& o) const { return status == o.status && data1 == o.data1 && data2 == o.data2 && position == o.position; }
};

std::ostream& operator<< (std::ostream& os, const Event& e)
{
    return os << std::hex << e.status << std::dec << " " << e.data1 << " " << e.data2 << " @" << e.position;
}

SeqNote makeNote (int pitch, int offset, int length, bool legato = false, float velocity = 0.5f)
{
    SeqNote note;
    note.noteNumber = pitch;
    note.sampleOffset = offset;
    note.lengthSamples = length;
    note.legato = legato;
    note.velocity = velocity;
    return note;
}

std::vector<Event> eventsOf (const juce::MidiBuffer& out)
{
    std::vector<Event> events;
    for (const auto m : out)
        events.push_back ({ m.data[0], m.data[1], m.data[2], m.samplePosition });
    return events;
}

struct OutputFixture : ::testing::Test
{
    // One block: note-ons, then the note-offs as the main engine writes them.
    std::vector<Event> block (std::vector<SeqNote> notes, int numSamples = 512, bool triggerRunning = false)
    {
        juce::MidiBuffer out;
        output.writeNoteOns (out, notes, trigger, samplesPerTick, triggerRunning, numSamples);
        std::vector<NoteOffEvent> offs;
        output.collectNoteOffs (offs, numSamples);
        for (const auto& off : offs)
            NoteOffWriter::write (out, off.channel, off.noteNumber, off.samplePosition, off.noteOnSample);
        return eventsOf (out);
    }

    NoteOutput output;
    TriggerSettings trigger;
    double samplesPerTick = 45.93;
};
} // namespace

TEST_F (OutputFixture, NoteSoundsItsLengthLessSixSamples)
{
    output.minimumLength = 46;
    EXPECT_EQ (block ({ makeNote (60, 100, 1000) }), (std::vector<Event> { { 0x90, 60, 64, 100 } }));
    EXPECT_TRUE (block ({ SeqNote::empty() }).empty());
    EXPECT_EQ (block ({ SeqNote::empty() }), (std::vector<Event> { { 0x80, 60, 0, 70 } }));
    EXPECT_TRUE (output.getActiveNotes().empty());
}

TEST_F (OutputFixture, ShortNotesLastTheMinimumLengthAndBadRecordsPlayNothing)
{
    output.minimumLength = 46;
    EXPECT_EQ (block ({ makeNote (60, 10, 2) }), (std::vector<Event> { { 0x90, 60, 64, 10 }, { 0x80, 60, 0, 55 } }));
    EXPECT_TRUE (block ({ makeNote (-1, 10, 200), makeNote (61, 10, -1) }).empty());
    // Offsets are clamped into the block, velocities into 0..127.
    EXPECT_EQ (block ({ makeNote (62, 900, 5000, false, 2.0f) })[0], (Event { 0x90, 62, 127, 511 }));
}

TEST_F (OutputFixture, NewNoteEndsTheSoundingOneJustBeforeIt)
{
    block ({ makeNote (60, 0, 100000) });
    EXPECT_EQ (block ({ makeNote (64, 4, 1000) }), (std::vector<Event> { { 0x80, 60, 0, 0 }, { 0x90, 64, 64, 4 } }));
    EXPECT_EQ (block ({ makeNote (65, 300, 1000) }), (std::vector<Event> { { 0x80, 64, 0, 291 }, { 0x90, 65, 64, 300 } }));
}

TEST_F (OutputFixture, NotesCloseTogetherInOneBlockNeverEndBeforeTheyStart)
{
    // The second note would cut the first eight samples before its own start, which
    // lies before the first note's note-on: the first note still ends after it began.
    const auto events = block ({ makeNote (60, 100, 1000), makeNote (64, 104, 1000) });
    EXPECT_EQ (events, (std::vector<Event> { { 0x90, 60, 64, 100 }, { 0x80, 60, 0, 101 }, { 0x90, 64, 64, 104 } }));

    // A tied note of another pitch overlapping a note started in the same block.
    NoteOutput tiedOutput;
    juce::MidiBuffer out;
    tiedOutput.writeNoteOns (out, { makeNote (60, 300, 100000, true), makeNote (62, 310, 400) }, trigger, samplesPerTick, false, 512);
    std::vector<NoteOffEvent> offs;
    tiedOutput.collectNoteOffs (offs, 512);
    ASSERT_EQ (offs.size(), 1u);
    EXPECT_EQ (offs[0].noteNumber, 60);
    EXPECT_GT (offs[0].samplePosition, 300);
}

TEST_F (OutputFixture, TiedNotesContinueOrOverlapAQuarter)
{
    block ({ makeNote (60, 0, 3000, true) });
    // The same pitch continues without a new note-on and takes the new length and tie.
    EXPECT_TRUE (block ({ makeNote (60, 10, 10000, true) }).empty());
    ASSERT_EQ (output.getActiveNotes().size(), 1u);
    EXPECT_EQ (output.getActiveNotes()[0].remainingSamples, 10 + 10000 - 5 - 512);
    EXPECT_TRUE (output.getActiveNotes()[0].legato);

    // Another pitch: the tied note overlaps it by a quarter of the new note's length.
    const auto events = block ({ makeNote (62, 20, 4000) }, 2048);
    EXPECT_EQ (events, (std::vector<Event> { { 0x90, 62, 64, 20 }, { 0x80, 60, 0, 20 + 999 } }));
}

TEST_F (OutputFixture, ATiedNotesNewEndCountsFromTheNextNotesSample)
{
    // A tied 60 with 10000 samples left when a block of 4096 begins; then one record.
    struct Case
    {
        const char* what;
        SeqNote next;
        std::vector<Event> expected;
    };

    const Case cases[] = {
        { "another pitch at offset 0", makeNote (62, 0, 4000), { { 0x90, 62, 64, 0 }, { 0x80, 60, 0, 999 }, { 0x80, 62, 0, 3994 } } },
        { "another pitch at offset 1000", makeNote (62, 1000, 4000), { { 0x90, 62, 64, 1000 }, { 0x80, 60, 0, 1999 } } },
        { "another pitch that ends after the tied note: it keeps its end", makeNote (62, 1000, 9001), { { 0x90, 62, 64, 1000 } } },
        { "the same pitch at offset 0 ends as that note would", makeNote (60, 0, 2000), { { 0x80, 60, 0, 1994 } } },
        { "the same pitch at offset 1000", makeNote (60, 1000, 2000), { { 0x80, 60, 0, 2994 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        output = NoteOutput();
        block ({ makeNote (60, 0, 10000 + 5 + 512, true) });
        ASSERT_EQ (output.getActiveNotes().at (0).remainingSamples, 10000);
        EXPECT_EQ (block ({ c.next }, 4096), c.expected);
    }
}

TEST_F (OutputFixture, TiedNoteIsHeldWhileTheSequencerRunsButNotWithoutBound)
{
    const int length = 5000;
    block ({ makeNote (60, 0, length, true) });
    const int sixteenth = (int) (samplesPerTick * 120.0);

    // Trigger off: held across many empty blocks, never longer than its own length ahead.
    for (int i = 0; i < 200; ++i)
    {
        EXPECT_TRUE (block ({ SeqNote::empty() }).empty()) << i;
        ASSERT_EQ (output.getActiveNotes().size(), 1u);
        EXPECT_LE (output.getActiveNotes()[0].remainingSamples, NoteOutput::tiedHoldLengths * juce::jmax (sixteenth, length));
    }

    // Trigger in toggle mode and stopped: no more extension; the note ends within its bound.
    std::atomic<bool> on { true };
    std::atomic<int32_t> mode { 0 };
    trigger = { &on, &mode };
    int blocks = 0;
    while (! output.getActiveNotes().empty() && blocks < 100)
    {
        block ({ SeqNote::empty() }, 512, false);
        ++blocks;
    }
    EXPECT_TRUE (output.getActiveNotes().empty());
    EXPECT_LE (blocks * 512, NoteOutput::tiedHoldLengths * juce::jmax (sixteenth, length) + 512);
}

TEST_F (OutputFixture, TiedNoteHeldAcrossEmptyBlocksOverlapsTheNextNoteByAQuarter)
{
    block ({ makeNote (60, 0, 5000, true) });
    for (int i = 0; i < 12; ++i)
        block ({ SeqNote::empty() });

    const auto events = block ({ makeNote (62, 100, 5000) }, 2048);
    EXPECT_EQ (events, (std::vector<Event> { { 0x90, 62, 64, 100 }, { 0x80, 60, 0, 100 + 1249 } }));
}

TEST_F (OutputFixture, NotesEndOnTheChannelTheyStartedOn)
{
    output.channel = 1;
    block ({ makeNote (60, 0, 2000) });
    output.channel = 5;
    block ({ SeqNote::empty() });
    const auto events = block ({ SeqNote::empty() }, 2048);
    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (events[0].status, 0x80);

    // All notes off: the output channel first, then every channel used since the last burst.
    block ({ makeNote (61, 0, 100) });
    juce::MidiBuffer out;
    output.channel = 16;
    output.allNotesOff (out);
    std::vector<int> statuses;
    for (const auto m : out)
    {
        EXPECT_EQ (m.samplePosition, 0);
        statuses.push_back (m.data[0]);
    }
    ASSERT_EQ (statuses.size(), 3u * 128u);
    EXPECT_EQ (statuses[0], 0x8F);
    EXPECT_EQ (statuses[128], 0x80);
    EXPECT_EQ (statuses[256], 0x84);

    juce::MidiBuffer again;
    output.allNotesOff (again);
    EXPECT_EQ (again.getNumEvents(), 128);
}

TEST_F (OutputFixture, NotesStartingTogetherSoundAsAChordAndNoneEndsBeforeItStarts)
{
    output.minimumLength = 46;

    // Three notes at one sample, one pitch twice: a chord of two, each its own length.
    EXPECT_EQ (block ({ makeNote (60, 100, 300), makeNote (64, 100, 200), makeNote (60, 100, 250) }),
               (std::vector<Event> { { 0x90, 60, 64, 100 }, { 0x90, 64, 64, 100 }, { 0x80, 64, 0, 294 }, { 0x80, 60, 0, 394 } }));

    // A note a few samples after another in the same block still ends it, but only
    // after the first note's own note-on.
    EXPECT_EQ (block ({ makeNote (60, 100, 300), makeNote (62, 104, 300) }),
               (std::vector<Event> { { 0x90, 60, 64, 100 }, { 0x80, 60, 0, 101 }, { 0x90, 62, 64, 104 }, { 0x80, 62, 0, 398 } }));

    // A chord from an earlier block is ended by the next note as a whole.
    EXPECT_EQ (block ({ makeNote (48, 10, 2000), makeNote (52, 10, 2000) }),
               (std::vector<Event> { { 0x90, 48, 64, 10 }, { 0x90, 52, 64, 10 } }));
    EXPECT_EQ (block ({ makeNote (55, 20, 100) }),
               (std::vector<Event> { { 0x80, 48, 0, 11 }, { 0x80, 52, 0, 11 }, { 0x90, 55, 64, 20 }, { 0x80, 55, 0, 114 } }));
}

TEST (NoteOffWriter, ANoteOffEndingAnEarlierNoteStandsAheadOfANewNoteOfItsKeyAtItsSample)
{
    struct Case
    {
        const char* what;
        std::vector<Event> before;   // what the block holds when the note-off is written
        int channel, key, sample, noteOnSample;
        std::vector<Event> after;
    };

    const Case cases[] = {
        { "a new note of the key", { { 0x90, 48, 64, 0 } }, 1, 48, 0, -1,
          { { 0x80, 48, 0, 0 }, { 0x90, 48, 64, 0 } } },
        { "ahead of the first of two, behind what precedes it",
          { { 0x80, 50, 0, 7 }, { 0x90, 60, 64, 9 }, { 0x90, 48, 64, 9 }, { 0x90, 48, 90, 9 }, { 0x90, 48, 64, 12 } }, 1, 48, 9, 3,
          { { 0x80, 50, 0, 7 }, { 0x90, 60, 64, 9 }, { 0x80, 48, 0, 9 }, { 0x90, 48, 64, 9 }, { 0x90, 48, 90, 9 }, { 0x90, 48, 64, 12 } } },
        { "another key stays ahead", { { 0x90, 50, 64, 0 } }, 1, 48, 0, -1,
          { { 0x90, 50, 64, 0 }, { 0x80, 48, 0, 0 } } },
        { "another channel stays ahead", { { 0x91, 48, 64, 0 } }, 1, 48, 0, -1,
          { { 0x91, 48, 64, 0 }, { 0x80, 48, 0, 0 } } },
        { "a note that begins and ends at one sample", { { 0x9f, 48, 64, 5 } }, 16, 48, 5, 5,
          { { 0x9f, 48, 64, 5 }, { 0x8f, 48, 0, 5 } } },
        { "a note-on at another sample", { { 0x90, 48, 64, 4 } }, 1, 48, 0, -1,
          { { 0x80, 48, 0, 0 }, { 0x90, 48, 64, 4 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::MidiBuffer out;
        for (const auto& e : c.before)
            out.addEvent (juce::MidiMessage (e.status, e.data1, e.data2), e.position);

        NoteOffWriter::write (out, c.channel, c.key, c.sample, c.noteOnSample);
        EXPECT_EQ (eventsOf (out), c.after);
    }
}
