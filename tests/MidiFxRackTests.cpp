// The rack as the main engine drives it: the note-ons of the notes effects add, the
// note-offs that end them, and the note echo's timeline over many blocks, with
// every note closed.
#include "MidiFxTestSupport.h"

#include "engine/midifx/KwMidiFX_NoteEchoEngine.h"

#include <gtest/gtest.h>

namespace
{
constexpr int on = 0x90, off = 0x80;

// The source note's note-off as the note output writes it: length - 6 after its note-on.
constexpr int sourceLength (int wanted) { return wanted + 6; }

std::vector<MidiEvent> withKey (const std::vector<MidiEvent>& events, int key)
{
    std::vector<MidiEvent> result;
    for (const auto& e : events)
        if (e.data1 == key)
            result.push_back (e);
    return result;
}
} // namespace

TEST (EffectsRack, HarmoniesGoOutWithTheirSourceAndEndOneSampleBeforeIt)
{
    RackHarness rack ("MIDIFX:30");
    rack.harmonizer.pitchShift[0].value = 7.0f;
    rack.harmonizer.pitchShift[1].value = 7.0f;      // twice the same: two notes, two note-offs
    rack.harmonizer.voiceVelocity[1].value = 0.625f; // 0.8 x 0.625 = 0.5: 63.5 rounds to even, 64

    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, sourceLength (300)) });
    rack.runBlock();

    const std::vector<MidiEvent> expected = {
        { on, 67, 102, 100 }, { on, 67, 64, 100 }, { on, 60, 102, 100 },
        { off, 67, 0, 399 }, { off, 67, 0, 399 }, { off, 60, 0, 400 },
    };
    EXPECT_EQ (rack.notesOnly(), expected);
    EXPECT_TRUE (rack.rack.getSoundingExtraNotes().empty());
}

TEST (EffectsRack, NoteOnsAreClampedIntoTheBlockAndTheVelocityRange)
{
    RackHarness rack ("MIDIFX:30");
    rack.harmonizer.pitchShift[0].value = 12.0f;
    rack.harmonizer.voiceVelocity[0].value = 2.0f;

    rack.runBlock ({ makeNote (1, 700, 60, 0.9f, sourceLength (100)) });
    const auto first = rack.notesOnly();
    ASSERT_GE (first.size(), 1u);
    EXPECT_EQ (first[0], (MidiEvent { on, 72, 127, 511 }));
}

TEST (EffectsRack, TheOrderDecidesWhatIsShiftedAndEveryEffectRunsOnce)
{
    RackHarness before ("MIDIFX:30 10");             // harmonizer, then octave: harmonies shifted too
    RackHarness after ("MIDIFX:10 30");              // octave first: the harmony is made from the shifted note
    RackHarness twice ("MIDIFX:11 11");              // octave once only
    for (auto* rack : { &before, &after, &twice })
    {
        rack->harmonizer.pitchShift[0].value = 7.0f;
        rack->octave.octave.value = 1.0f;
        rack->runBlock ({ makeNote (1, 0, 60, 0.8f, sourceLength (100)) });
    }

    auto noteOns = [] (const RackHarness& rack)
    {
        std::vector<int> keys;
        for (const auto& e : rack.notesOnly())
            if (e.isNoteOn())
                keys.push_back (e.data1);
        return keys;
    };

    EXPECT_EQ (noteOns (before), (std::vector<int> { 79, 72 }));
    EXPECT_EQ (noteOns (after), (std::vector<int> { 79, 72 }));
    EXPECT_EQ (noteOns (twice), (std::vector<int> { 72 }));
}

TEST (EffectsRack, NotesOfAnEmptyRackPassUnchanged)
{
    RackHarness rack ("");
    rack.harmonizer.pitchShift[0].value = 7.0f;
    rack.runBlock ({ makeNote (1, 10, 60, 0.8f, sourceLength (100)) });
    EXPECT_EQ (rack.notesOnly(), (std::vector<MidiEvent> { { on, 60, 102, 10 }, { off, 60, 0, 110 } }));
}

TEST (EffectsRack, MutedNotesSendNoNoteOnWithVelocityZero)
{
    RackHarness rack ("MIDIFX:30 60");               // harmonizer, then note chance at 0
    rack.harmonizer.pitchShift[0].value = 7.0f;
    rack.noteChance.chance.value = 0.0f;

    rack.runBlock ({ makeNote (1, 10, 60, 0.8f, sourceLength (100)) });
    rack.runBlock();
    EXPECT_TRUE (rack.notesOnly().empty());
    EXPECT_TRUE (rack.rack.getSoundingExtraNotes().empty());

    // A note generated with velocity 0 is the sequencer's own: left as it was.
    RackHarness quiet ("MIDIFX:60");
    quiet.runBlock ({ makeNote (1, 10, 60, 0.0f, sourceLength (100)) });
    EXPECT_EQ (quiet.notesOnly().size(), 2u);
}

TEST (EffectsRack, ExtraNotesEndEvenWhenTheirSourceNeverSounds)
{
    // The scale drops the source (pitch class 0) after the harmonizer made its fifth.
    RackHarness removed ("MIDIFX:30 40");
    removed.harmonizer.pitchShift[0].value = 7.0f;
    removed.scale.setScaleTableText ("SCALE:-1 1 2 3 4 5 6 7 8 9 10 11");
    removed.runBlock ({ makeNote (1, 100, 60, 0.8f, 1000) });
    removed.runBlocks (3);
    EXPECT_EQ (removed.notesOnly(), (std::vector<MidiEvent> { { on, 67, 102, 100 }, { off, 67, 0, 1098 } }));

    // A tied note of the same pitch continues the sounding one under that note's ID;
    // the harmony of the continuing note still ends after its own length.
    RackHarness tied ("MIDIFX:30");
    tied.harmonizer.pitchShift[0].value = 7.0f;
    auto first = makeNote (1, 0, 60, 0.8f, 2000);
    first.legato = true;
    auto second = makeNote (2, 100, 60, 0.8f, 700);
    tied.runBlock ({ first });
    tied.runBlock ({ second });
    tied.runBlocks (10);
    EXPECT_TRUE (soundingAfter (tied.all).empty());
    EXPECT_TRUE (tied.rack.getSoundingExtraNotes().empty());
}

TEST (EffectsRack, AnExtraNoteNeverEndsBeforeItsOwnNoteOn)
{
    // The second note cuts the first short, to before the first one's note-on; the
    // harmonies and echoes of both still open before they close. (The generated
    // notes themselves are the note output's.)
    RackHarness rack ("MIDIFX:30 70");
    rack.harmonizer.pitchShift[0].value = 7.0f;
    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, 1000), makeNote (2, 104, 64, 0.8f, 1000) });
    rack.runBlocks (40);

    for (int key : { 60, 64, 67, 71 })
    {
        std::vector<MidiEvent> events;
        for (const auto& e : withKey (rack.notesOnly(), key))
            if (e.position >= 6000 || key > 64)
                events.push_back (e);

        ASSERT_EQ (events.size(), key > 64 ? 4u : 2u) << key;
        for (size_t i = 0; i + 1 < events.size(); i += 2)
        {
            EXPECT_TRUE (events[i].isNoteOn()) << key;
            EXPECT_TRUE (events[i + 1].isNoteOff()) << key;
            EXPECT_GE (events[i + 1].position, events[i].position) << key;
        }
    }
}

TEST (EffectsRack, ResetAndStopEndTheNotesTheRackStarted)
{
    RackHarness rack ("MIDIFX:30");
    rack.harmonizer.pitchShift[0].value = 7.0f;
    rack.runBlock ({ makeNote (1, 10, 60, 0.8f, 100000) });
    ASSERT_EQ (rack.rack.getSoundingExtraNotes().size(), 1u);

    rack.rack.reset();                               // forgets without a block to write into
    EXPECT_TRUE (rack.rack.getSoundingExtraNotes().empty());
    const auto next = rack.runBlock();
    EXPECT_EQ (withKey (next, 67), (std::vector<MidiEvent> { { off, 67, 0, 512 } }));

    rack.runBlock ({ makeNote (2, 10, 62, 0.8f, 100000) });
    juce::MidiBuffer stop;
    rack.rack.releaseAll (stop);
    EXPECT_EQ (eventsOf (stop), (std::vector<MidiEvent> { { off, 69, 0, 0 } }));
    EXPECT_TRUE (rack.rack.getSoundingExtraNotes().empty());
}

//==============================================================================
TEST (NoteEcho, EchoesASixteenthLaterWithTheSourcesLength)
{
    RackHarness rack ("MIDIFX:70");                  // 48 kHz, 120 BPM: a sixteenth is 6000 samples
    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, sourceLength (1000)) });
    rack.runBlocks (20);

    const std::vector<MidiEvent> expected = {
        { on, 60, 102, 100 }, { off, 60, 0, 1100 },
        { on, 60, 102, 6100 }, { off, 60, 0, 7099 },
    };
    EXPECT_EQ (rack.notesOnly(), expected);
    EXPECT_TRUE (rack.rack.getSoundingEchoNotes().empty());
}

TEST (NoteEcho, RepeatsFollowTheirStepsOnTheDelayGrid)
{
    RackHarness rack ("MIDIFX:70");
    rack.noteEcho.repeatCount = 3.0f;                // four repeats
    rack.noteEcho.pitchStep = 12.0f;                 // moves only on sounding repeats
    rack.noteEcho.stepOn[1] = false;                 // keeps its slot on the grid
    rack.noteEcho.stepVelocity[2] = 0.5f;            // of the source's velocity, not the last echo's
    rack.noteEcho.stepShift[3] = 1.0f;               // a third of the delay later; the others stay

    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, sourceLength (1000)) });
    rack.runBlocks (60);

    std::vector<MidiEvent> echoes;
    for (const auto& e : rack.notesOnly())
        if (e.position >= 6000)
            echoes.push_back (e);

    const std::vector<MidiEvent> expected = {
        { on, 72, 102, 6100 }, { off, 72, 0, 7099 },
        { on, 84, 51, 18100 }, { off, 84, 0, 19099 },
        { on, 96, 102, 26099 }, { off, 96, 0, 27098 },   // 100 + 4.3333 x 6000 (as float), truncated
    };
    EXPECT_EQ (echoes, expected);
}

TEST (NoteEcho, AnEchoOfASoundingSourceWaitsForItsLength)
{
    RackHarness rack ("MIDIFX:70");
    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, sourceLength (10000)) });
    rack.runBlocks (40);

    EXPECT_EQ (rack.notesOnly(), (std::vector<MidiEvent> { { on, 60, 102, 100 }, { on, 60, 102, 6100 },
                                                             { off, 60, 0, 10100 }, { off, 60, 0, 16099 } }));
}

TEST (NoteEcho, SwitchingOffReleasesEverySoundingEcho)
{
    RackHarness rack ("MIDIFX:70");
    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, sourceLength (100000)) });
    rack.runBlocks (12);                             // the echo started at 6100
    ASSERT_EQ (rack.rack.getSoundingEchoNotes().size(), 1u);

    rack.noteEcho.enabled = false;
    const auto next = rack.runBlock();
    EXPECT_EQ (next, (std::vector<MidiEvent> { { off, 60, 0, 13 * 512 } }));
    EXPECT_TRUE (rack.rack.getSoundingEchoNotes().empty());
}

TEST (NoteEcho, RepeatCountsAboveSevenGiveEightRepeats)
{
    RackHarness rack ("MIDIFX:70");
    rack.noteEcho.repeatCount = 50.0f;
    rack.runBlock ({ makeNote (1, 0, 60, 0.8f, sourceLength (500)) });
    rack.runBlocks (120);

    int echoes = 0;
    for (const auto& e : rack.notesOnly())
        echoes += e.isNoteOn() && e.position > 0 ? 1 : 0;
    EXPECT_EQ (echoes, 8);
    EXPECT_TRUE (soundingAfter (rack.all).empty());
}

TEST (NoteEcho, FreeDelaysKeepTheirMinimum)
{
    struct Case
    {
        double rate;
        float freeTime;
        int32_t delay;
    };
    const Case cases[] = { { 44100.0, 0.0f, 1322 }, { 32000.0, 0.0f, 1024 }, { 48000.0, 1.0f, 48004 } };

    for (const auto& c : cases)
    {
        RackHarness rack ("MIDIFX:70", c.rate);
        rack.noteEcho.syncToHost = false;
        rack.noteEcho.freeTime = c.freeTime;
        auto& echo = static_cast<KwMidiFX_NoteEchoEngine&> (rack.rack.getEffect (KwMidiFX_MainEngine::noteEcho));
        EXPECT_NEAR (echo.baseDelay (24000.0), c.delay, c.freeTime > 0.0f ? 2 : 0) << c.rate;
    }

    RackHarness synced ("MIDIFX:70");
    auto& echo = static_cast<KwMidiFX_NoteEchoEngine&> (synced.rack.getEffect (KwMidiFX_MainEngine::noteEcho));
    EXPECT_EQ (echo.baseDelay (24000.0), 6000);
    synced.noteEcho.syncedTime = 3.0f;
    synced.noteEcho.timeOffset = 1.0f;
    EXPECT_EQ (echo.baseDelay (24000.0), 31999);      // 4 sixteenths x 1.3333
    EXPECT_EQ (echo.baseDelay (100.0), 1024);
}

TEST (NoteEcho, EchoesOfARemovedSourceStillEnd)
{
    // The echo takes the note, then the scale drops it (and the echoes of pitch class 0).
    RackHarness rack ("MIDIFX:70 40");
    rack.noteEcho.pitchStep = 7.0f;
    rack.scale.setScaleTableText ("SCALE:-1 1 2 3 4 5 6 7 8 9 10 11");
    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, 1000) });
    rack.runBlocks (30);

    EXPECT_EQ (rack.notesOnly(), (std::vector<MidiEvent> { { on, 67, 102, 6100 }, { off, 67, 0, 7098 } }));
    auto& echo = static_cast<KwMidiFX_NoteEchoEngine&> (rack.rack.getEffect (KwMidiFX_MainEngine::noteEcho));
    EXPECT_TRUE (echo.getAwaitedOffs().empty());
    EXPECT_TRUE (echo.getPendingOffs().empty());
}

TEST (NoteEcho, EchoesEndOnTimeAfterTheEchoLeavesTheRack)
{
    RackHarness rack ("MIDIFX:70");
    rack.runBlock ({ makeNote (1, 100, 60, 0.8f, sourceLength (3000)) });
    rack.runBlocks (12);                             // the echo started at 6100
    rack.rack.setOrderText ("MIDIFX:10");
    rack.runBlocks (10);
    EXPECT_EQ (withKey (rack.notesOnly(), 60).back(), (MidiEvent { off, 60, 0, 9099 }));
}
