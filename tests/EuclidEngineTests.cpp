// The Euclid engine: its rhythms, four tracks drifting against each other, relative
// pitch, rhythms that follow the snapshot however it changes, the patterns handed to
// the display, and four tracks sounding together through the main engine with every
// note closed after it started.
#include "EngineDriver.h"
#include "SequencerTestRig.h"
#include "engine/seq/EuclidRhythm.h"
#include "engine/seq/KwVarn2_EuclidEngine.h"
#include "engine/seq/SeqEngineList.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace
{
juce::String text (const EuclidRhythm& r, int rotation = 0)
{
    juce::String s;
    for (int i = 0; i < r.length; ++i)
        s << (r.isPulse (i, rotation) ? "x" : "o");
    return s;
}

struct EuclidFixture : ::testing::Test
{
    EuclidFixture() { data.buildParameterIds(); }

    void set (const juce::String& id, double value, int snapshot = 0) { ASSERT_TRUE (data.parameterChanged (id, value, snapshot)) << id; }
    void track (int t, const char* suffix, double value, int snapshot = 0) { set ("euclid_trk" + juce::String (t) + suffix, value, snapshot); }
    void only (int t)
    {
        for (int other = 1; other <= 4; ++other)
            track (other, "_onoff", other == t ? 1.0 : 0.0);
    }

    // The note numbers of each of n steps (sorted), an empty list where none sounds.
    std::vector<std::vector<int>> steps (int n)
    {
        std::vector<std::vector<int>> all;
        for (int i = 0; i < n; ++i)
        {
            std::vector<int> numbers;
            for (const auto& note : driver.call (engine))
                if (note.noteNumber >= 0)
                    numbers.push_back (note.noteNumber);
            all.push_back (numbers);
        }
        return all;
    }

    std::vector<int> pulsePositions (int n)
    {
        std::vector<int> positions;
        const auto all = steps (n);
        for (int i = 0; i < n; ++i)
            if (! all[(size_t) i].empty())
                positions.push_back (i);
        return positions;
    }

    EuclidSeqData data;
    KwVarn2_EuclidEngine engine { &data };
    EngineDriver driver;
};
} // namespace

TEST (EuclidRhythm, SpreadsPulsesEvenlyAndStartsOnAPulse)
{
    struct Case { int n, k, rotation; const char* pattern; };
    const Case cases[] = {
        { 16, 4, 0, "xoooxoooxoooxooo" },
        { 8, 3, 0, "xooxooxo" },
        { 5, 2, 0, "xoxoo" },
        { 13, 5, 0, "xooxoxooxoxoo" },
        { 16, 7, 0, "xoxoxooxoxoxooxo" },
        { 16, 9, 0, "xoxoxoxxoxoxoxxo" },
        { 8, 6, 0, "xxxoxxxo" },
        { 16, 15, 0, "xxxxxxxxxxxxxxxo" },
        { 16, 16, 0, "xxxxxxxxxxxxxxxx" },
        { 7, 1, 0, "xoooooo" },
        { 1, 1, 0, "x" },
        { 8, 2, 2, "ooxoooxo" },
        { 12, 3, 6, "ooxoooxoooxo" },
        { 16, 4, 1, "oxoooxoooxoooxoo" },
        { 5, 2, 7, "ooxox" },                 // rotations wrap at the length
        { 8, 12, 0, "xxxxxxxx" },             // pulses are limited to the steps
    };
    for (const auto& c : cases)
        EXPECT_EQ (text (EuclidRhythm::make (c.n, c.k), c.rotation), c.pattern) << c.n << "/" << c.k << " rot " << c.rotation;

    for (int n = 1; n <= 16; ++n)
        for (int k = 1; k <= n; ++k)
        {
            const auto r = EuclidRhythm::make (n, k);
            ASSERT_EQ (r.length, n) << n << "/" << k;
            EXPECT_EQ (std::accumulate (r.entries.begin(), r.entries.begin() + n, 0), k) << n << "/" << k;
            EXPECT_EQ (r.entries[0], 1) << n << "/" << k;
        }
}

TEST_F (EuclidFixture, TheDefaultTracksPlayTheirRhythmsTogether)
{
    engine.reset();
    const std::vector<std::vector<int>> expected {
        { 60, 71 }, { 71 }, { 64, 67, 71 }, {}, { 60, 71 }, { 71 }, { 64, 67, 71 }, {},
        { 60, 71 }, { 71 }, { 64, 67, 71 }, {}, { 60, 71 }, { 71 }, { 64, 67, 71 }, {},
    };
    EXPECT_EQ (steps (16), expected);

    // No step start: exactly the empty record.
    const auto& between = driver.call (engine, false);
    ASSERT_EQ (between.size(), 1u);
    EXPECT_EQ (between[0].noteNumber, -1);

    // Every note of a step starts at the step and lasts the shared gate.
    const auto& notes = driver.call (engine, true, 33);
    for (const auto& n : notes)
    {
        EXPECT_EQ (n.sampleOffset, 33);
        EXPECT_EQ (n.lengthSamples, 600);
        EXPECT_FALSE (n.legato);
    }
}

TEST_F (EuclidFixture, TracksCycleThroughTheirOwnLengths)
{
    // Track 1: 5 steps, 1 pulse; track 2: 16 steps, 1 pulse, both rotation 0.
    only (0);
    track (1, "_onoff", 1);
    track (2, "_onoff", 1);
    track (1, "_steps", 4);
    track (1, "_pulse", 0);
    track (2, "_steps", 15);
    track (2, "_pulse", 0);
    track (2, "_rot", 0);
    engine.reset();

    const auto all = steps (161);
    auto both = [&all] (int i) { return all[(size_t) i].size() == 2; };
    // xoooo against xooooooooooooooo: together only where 5 and 16 line up again.
    for (int i = 1; i < 80; ++i)
        EXPECT_FALSE (both (i)) << i;
    EXPECT_TRUE (both (0));
    EXPECT_TRUE (both (80));
    EXPECT_TRUE (both (160));
}

TEST_F (EuclidFixture, ShorteningATrackPlaysTheNewPatternAtTheCurrentPosition)
{
    only (1);
    track (1, "_pulse", 15);   // sixteen pulses
    engine.reset();
    steps (12);
    track (1, "_steps", 7);    // eight steps
    track (1, "_pulse", 0);    // one pulse: xooooooo
    EXPECT_EQ (pulsePositions (12), (std::vector<int> { 4 }));   // positions 12..23: entry 4 is 20
}

TEST_F (EuclidFixture, TheRhythmFollowsTheSnapshotHoweverItChanges)
{
    // Snapshot 2 gives track 1 an eight-step, eight-pulse rhythm; snapshot 1 keeps
    // the default sixteen steps with four pulses.
    only (1);
    track (1, "_steps", 7, 1);
    track (1, "_pulse", 7, 1);
    engine.reset();
    EXPECT_EQ (pulsePositions (8), (std::vector<int> { 0, 4 }));

    // A snapshot chosen by MIDI note or by the chainer reaches the engine as a new
    // index only; no parameter is written.
    data.rebuildPattern[0] = false;
    driver.snapshot = 1;
    data.snapshots[1].tracks[1].on = false;
    data.snapshots[1].tracks[2].on = false;
    data.snapshots[1].tracks[3].on = false;
    EXPECT_EQ (pulsePositions (8), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }));

    // A snapshot copied onto the one that plays.
    data.snapshots[1] = data.snapshots[0];
    EXPECT_EQ (pulsePositions (8), (std::vector<int> { 0, 4 }));
}

TEST_F (EuclidFixture, RelativePitchFollowsTrackOne)
{
    only (1);
    track (2, "_onoff", 1);
    track (1, "_pulse", 1);     // track 1: xoooooooxooooooo
    track (2, "_steps", 15);
    track (2, "_pulse", 15);    // track 2: every step
    track (2, "_rot", 0);
    track (2, "_prelmode", 0.01);
    track (2, "_pshift", 7);
    track (1, "_pitch", 62);
    driver.ctrl.pitchShift.value = 2.0f;
    engine.reset();

    const auto all = steps (3);
    EXPECT_EQ (all[0], (std::vector<int> { 64, 73 }));   // track 1 plays 64; track 2: 64 + 7 + 2
    EXPECT_EQ (all[1], (std::vector<int> { 71 }));       // track 1 rests: its pitch value 62 + 7 + 2

    // Velocity 0 silences track 1, which still sets the note track 2 follows.
    track (1, "_velo", 0.0);
    driver.ctrl.velocityGlobalStep = true;
    engine.reset();
    EXPECT_EQ (steps (1)[0], (std::vector<int> { 73 }));
}

TEST_F (EuclidFixture, PitchModulationScalesWithItsRangeAndStaysInMidiRange)
{
    only (1);
    track (1, "_pitch_modsrc1", 1);
    track (1, "_pitch_moddep1", 1.0);
    track (1, "_pmodrng", 1);
    ASSERT_TRUE (data.snapshots[0].tracks[0].controls[EuclidTrack::pitch].modActive.load());

    const std::pair<float, int> cases[] = { { 0.5f, 72 }, { 0.0f, 60 }, { -0.999f, 36 } };
    for (const auto& [m, note] : cases)
    {
        driver.setModulation (1, m);
        engine.reset();
        EXPECT_EQ (steps (1)[0], (std::vector<int> { note })) << m;
    }

    track (1, "_pmodrng", 4);
    track (1, "_pitch", 120);
    driver.setModulation (1, 0.9f);
    engine.reset();
    EXPECT_EQ (steps (1)[0], (std::vector<int> { 127 }));
}

TEST_F (EuclidFixture, TheDisplayReceivesTheRotatedPatternsWhenTheyChange)
{
    std::vector<std::vector<int>> patterns;
    EXPECT_FALSE (data.displayPatterns.take (patterns));

    engine.reset();
    steps (1);
    ASSERT_TRUE (data.displayPatterns.take (patterns));
    ASSERT_EQ (patterns.size(), 4u);
    EXPECT_EQ (patterns[1], (std::vector<int> { 0, 0, 1, 0, 0, 0, 1, 0 }));
    EXPECT_EQ (patterns[3], (std::vector<int> { 1, 1, 1, 0, 1, 1, 1, 0 }));

    // Nothing new until a rhythm or rotation changes.
    steps (1);
    EXPECT_FALSE (data.displayPatterns.take (patterns));
    track (1, "_rot", 1);
    steps (1);
    ASSERT_TRUE (data.displayPatterns.take (patterns));
    EXPECT_EQ (patterns[0][0], 0);
    EXPECT_EQ (patterns[0][1], 1);
}

TEST (EuclidModel, StoresByIdAndAsksForRebuildsOnlyForTheShape)
{
    EuclidSeqData data;
    data.buildParameterIds();
    ASSERT_EQ (data.getParameterIds().size(), 176);
    EXPECT_EQ (data.getParameterIds()[44 + 13], "euclid_trk2_rot");
    EXPECT_EQ (data.defaultTree.getNumProperties(), 172);

    for (auto& flag : data.rebuildPattern)
        flag = false;
    EXPECT_TRUE (data.parameterChanged ("euclid_trk3_prob", 0.2, 0));
    EXPECT_TRUE (data.parameterChanged ("euclid_trk2_rot", 5, 0));
    EXPECT_FALSE (data.rebuildPattern[1].load());
    data.parameterChanged ("euclid_trk2_steps_moddep1", 0.3, 0);
    EXPECT_TRUE (data.rebuildPattern[1].load());

    data.parameterChanged ("euclid_trk1_onoff", 0.5, 0);
    EXPECT_FALSE (data.snapshots[0].tracks[0].on.load());
    data.parameterChanged ("euclid_trk1_onoff", 0.51, 0);
    EXPECT_TRUE (data.snapshots[0].tracks[0].on.load());
    data.parameterChanged ("euclid_trk1_prelmode", 0.01, 0);
    EXPECT_TRUE (data.snapshots[0].tracks[0].relativePitch.load());

    auto& gate = data.snapshots[0].tracks[3].controls[EuclidTrack::gate];
    data.parameterChanged ("euclid_trk4_gate_modsrc2", 7, 0);
    EXPECT_FALSE (gate.modActive.load());
    data.parameterChanged ("euclid_trk4_gate_moddep2", -0.5, 0);
    EXPECT_TRUE (gate.modActive.load());

    // Applying a snapshot visits every stored parameter but the ignored probability.
    int visited = 0;
    data.forEachSnapshotParameter (0, [&visited] (const juce::String& id, float) { ++visited; EXPECT_FALSE (id.endsWith ("_prob")); });
    EXPECT_EQ (visited, 172);
}

TEST (EuclidInTheMainEngine, FourTracksSoundTogetherAndEveryNoteClosesAfterItStarts)
{
    EuclidSeqData data;
    data.buildParameterIds();
    // Every track on every step, at four pitches, with long gates that overlap the next step.
    for (int t = 1; t <= 4; ++t)
    {
        const auto id = "euclid_trk" + juce::String (t);
        data.parameterChanged (id + "_steps", 3, 0);
        data.parameterChanged (id + "_pulse", 3, 0);
        data.parameterChanged (id + "_pitch", 59 + t, 0);
    }

    SeqEngineModels models;
    models.euclid = &data;
    SequencerTestRig rig (44100.0, 512, 120.0, createSeqEngineList (models));
    rig.seqCtrl.parameterChanged ("seq_mode", 5.0, 0);
    rig.seqCtrl.parameterChanged ("seq_gate", 0.95, 0);

    auto events = rig.runSamples (44100 * 2);
    rig.playHead.playing = false;
    const auto tail = rig.runSamples (44100);

    std::map<int, long long> sounding;   // note number -> note-on position
    std::map<long long, std::vector<int>> chords;
    int ons = 0;
    for (const auto& e : events)
    {
        if (e.isNoteOn())
        {
            EXPECT_EQ (sounding.count (e.data1), 0u) << "note " << e.data1 << " started twice at " << e.position;
            sounding[e.data1] = e.position;
            chords[e.position].push_back (e.data1);
            ++ons;
        }
        else if (e.isNoteOff() && sounding.count (e.data1) > 0)
        {
            EXPECT_GT (e.position, sounding[e.data1]) << "note " << e.data1 << " ends before it starts";
            sounding.erase (e.data1);
        }
    }

    EXPECT_GE (ons, 4 * 15);
    for (const auto& [position, numbers] : chords)
        EXPECT_EQ (numbers, (std::vector<int> { 60, 61, 62, 63 })) << "at " << position;

    // Whatever still sounded when the transport stopped is ended.
    for (const auto& e : tail)
        if (e.isNoteOff())
            sounding.erase (e.data1);
    EXPECT_TRUE (sounding.empty());
}
