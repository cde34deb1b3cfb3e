// The effects that change notes in place or add harmonies: octave, transpose,
// scale, velocity, harmonizer and note chance, each as a table of settings and
// input notes against the notes that come out.
#include "MidiFxTestSupport.h"

#include "engine/midifx/KwMidiFX_HarmonizerEngine.h"
#include "engine/midifx/KwMidiFX_OctEngine.h"
#include "engine/midifx/KwMidiFX_ScalerEngine.h"
#include "engine/midifx/KwMidiFX_TranspEngine.h"
#include "engine/midifx/KwMidiFX_TrigChanceEngine.h"
#include "engine/midifx/KwMidiFX_VeloEngine.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// One block through one effect: a generated note, an extra note and an echo note
// of the given number, and a modulation source 1 at the given value.
struct EffectRun
{
    // The three note lists are handed to processEffect by reference, so each test reads the
    // changed note numbers and velocities straight from them after run returns.
    std::vector<SeqNote> notes;
    std::vector<FxNote> extras, echoes;
    std::vector<MidiMapEvent> events;
    // run cuts a sub-block of the first numSamples samples out of this fixture, and each test sets
    // its source 1 before running.
    ModulationFixture modulation;
    juce::MidiBuffer out;

    // The id is the list's size plus one, so the first note is id 1 and the next id 2, all at
    // sample offset 10; returning *this lets a test chain withNote or withEveryKind into run.
    EffectRun& withNote (int32_t noteNumber, float velocity = 0.8f)
    {
        notes.push_back (makeNote ((int32_t) notes.size() + 1, 10, noteNumber, velocity));
        return *this;
    }

    // The same number and velocity go into all three lists (the extra as id 7, the echo as id 9),
    // so a case can check that generated, extra and echo notes are treated alike.
    EffectRun& withEveryKind (int32_t noteNumber, float velocity = 0.8f)
    {
        withNote (noteNumber, velocity);
        extras.push_back (makeFxNote (7, 10, noteNumber, velocity));
        echoes.push_back (makeFxNote (9, 10, noteNumber, velocity));
        return *this;
    }

    // The MIDI buffer only collects what the effect writes; note effects work on the vectors in
    // place, so out stays unread in these tests.
    void run (KwMidiFxProcBase& effect, int numSamples = 512)
    {
        effect.processEffect (out, notes, extras, echoes, modulation.block().getSubBlock (0, (size_t) numSamples),
                              events, 24000.0, 1, numSamples);
    }
};
} // namespace

//==============================================================================
TEST (OctaveEffect, ShiftsEveryLiveNoteByWholeOctaves)
{
    struct Case
    {
        float octaves, modulation;
        int32_t in, out;
    };

    // The modulation cases imply 4.5 octaves per unit of modulation: 0.3 gives 1.35 and -0.1 gives
    // -0.45, each floored. Shifted notes stop at 0 and 127 instead of wrapping.
    const Case cases[] = {
        { 1, 0, 60, 72 },
        { -2, 0, 10, 0 }, { -2, 0, 20, 0 },            // held at the bottom, never wrapped
        { 2, 0, 120, 127 },
        { 0, 0, 60, 60 },
        { 0, 0.3f, 60, 72 },                           // floor (1.35)
        { 0, -0.1f, 60, 48 },                          // floor (-0.45): already an octave down
        { 2, 1.0f, 60, 84 },                           // the sum stops at 0.999999; still +2
    };

    // A fresh model and engine for every case, so no state carries from one case to the next.
    for (const auto& c : cases)
    {
        MidiFxOctData model;
        model.octave.value = c.octaves;
        // Only a case with a nonzero modulation routes the parameter to a source; the others leave
        // it unmodulated.
        if (c.modulation != 0.0f)
            modulateFully (model.octave);
        KwMidiFX_OctEngine engine (model);

        EffectRun run;
        run.modulation.set (1, c.modulation);
        run.withEveryKind (c.in).run (engine);

        // The streamed values name the failing case in the test output.
        EXPECT_EQ (run.notes[0].noteNumber, c.out) << c.octaves << " " << c.modulation << " " << c.in;
        EXPECT_EQ (run.extras[0].noteNumber, c.out);
        EXPECT_EQ (run.echoes[0].noteNumber, c.out);
    }
}

// A generated note at sample offset -1, one with note number -1 and an extra with id -1 all count
// as not live and keep their numbers.
TEST (OctaveEffect, LeavesNotesThatAreNotLiveAndActsOnlyWhileOn)
{
    MidiFxOctData model;
    model.octave.value = 1.0f;
    KwMidiFX_OctEngine engine (model);

    EffectRun run;
    run.notes = { makeNote (1, -1, 60), makeNote (2, 10, -1) };
    run.extras = { makeFxNote (-1, 10, 60) };
    run.run (engine);
    EXPECT_EQ (run.notes[0].noteNumber, 60);
    EXPECT_EQ (run.notes[1].noteNumber, -1);
    EXPECT_EQ (run.extras[0].noteNumber, 60);

    // The flag is switched on the model after the engine was built, so the engine reads it on each
    // block.
    model.enabled = false;
    EffectRun off;
    off.withNote (60).run (engine);
    EXPECT_EQ (off.notes[0].noteNumber, 60);
}

//==============================================================================
TEST (TransposeEffect, ShiftsBySemitonesFromTheParameterModulationOrMidi)
{
    struct Case
    {
        float amount, modulation;
        bool midiControl;
        std::vector<int32_t> mapNotes;
        int32_t in, out;
    };

    // Modulation works out at 24.5 semitones per unit (0.2 gives 4.9). With base note 60 the zone
    // runs 60..84 and the shift is the map note minus 72, so map note 79 gives +7 and turns 60
    // into 67.
    const Case cases[] = {
        { 7, 0, false, {}, 60, 67 },
        { -12, 0, false, {}, 5, 0 },
        { 12, 0, false, {}, 120, 127 },
        { 0, 0.2f, false, {}, 60, 64 },                // floor (4.9)
        { 0, -0.02f, false, {}, 60, 59 },              // floor (-0.49)
        { 0, 0, true, { 72 }, 60, 60 },                // the zone's middle: no transposition
        { 0, 0, true, { 79 }, 60, 67 },
        { 0, 0, true, { 60 }, 60, 48 },
        { 0, 0, true, { 84 }, 60, 72 },
        { 3, 0, true, { 85 }, 60, 63 },                // outside the zone: the parameter stands
        { 3, 0, true, { 59 }, 60, 63 },
        { 3, 0, false, { 79 }, 60, 63 },               // MIDI control off
        { 0, 0, true, { 79, 65 }, 60, 53 },            // the last note of the block decides
    };

    for (const auto& c : cases)
    {
        MidiFxTranspData model;
        model.transpose.value = c.amount;
        model.midiControl = c.midiControl;
        model.midiBaseNote = 60;
        if (c.modulation != 0.0f)
            modulateFully (model.transpose);
        KwMidiFX_TranspEngine engine (model);

        EffectRun run;
        run.modulation.set (1, c.modulation);
        // Each map note becomes one transpose event, in block order, which is what lets the last
        // one win.
        for (auto n : c.mapNotes)
            run.events.push_back ({ MidiMapEvent::transpose, 0, true, n });
        run.withEveryKind (c.in).run (engine);

        EXPECT_EQ (run.notes[0].noteNumber, c.out) << c.amount << " " << c.modulation << " " << c.in;
        EXPECT_EQ (run.extras[0].noteNumber, c.out);
        EXPECT_EQ (run.echoes[0].noteNumber, c.out);
    }

    // With midiBaseNote left at its default, a map note of 127 leaves the note at 60.
    MidiFxTranspData noZone;
    noZone.midiControl = true;
    KwMidiFX_TranspEngine engine (noZone);
    EffectRun run;
    run.events.push_back ({ MidiMapEvent::transpose, 0, true, 127 });
    run.withNote (60).run (engine);
    EXPECT_EQ (run.notes[0].noteNumber, 60);
}

//==============================================================================
TEST (ScaleEffect, MapsNotesIntoTheScaleRelativeToTheRoot)
{
    // Twelve entries, one per pitch class; -1 drops notes of that class and any other number is
    // the class a note moves to.
    const char* major = "SCALE:0 -1 2 -1 4 5 -1 7 -1 9 -1 11";

    struct Case
    {
        const char* scale;
        float root, modulation;
        bool rootShift;
        int32_t in, out;
    };

    // With the major table and root 2, note 63 lies one semitone above the root, an entry of -1,
    // so it is dropped, while 64 lies two above and is kept. Root modulation works out at 11 per
    // unit: 0.3 gives 3.3, rounded to 3.
    const Case cases[] = {
        { nullptr, 0, 0, false, 61, 61 },                  // the identity table keeps every note
        { nullptr, 5, 0, false, 7, 7 },
        { nullptr, 5, 0, false, 3, 5 },                    // below the root: onto the root
        { nullptr, 5, 0, true, 60, 65 },                   // root shift moves everything up
        { nullptr, 5, 0, true, 126, 127 },
        { major, 2, 0, false, 63, -1 },                    // dropped
        { major, 2, 0, false, 64, 64 },
        { major, 2, 0, false, 62, 62 },
        { major, 2, 0, true, 61, -1 },
        { major, 2, 0, true, 62, 64 },
        { "SCALE:0 1 2 3 4 5 6 7 8 9 10 12", 0, 0, false, 71, 72 },   // 12: the next octave's root
        { nullptr, 9, 0.3f, true, 60, 71 },                // root 9 + round (3.3) = 12, used as 11
        { nullptr, 0, 0, false, -1, -1 },                  // removed earlier: stays removed
    };

    for (const auto& c : cases)
    {
        MidiFxScaleData model;
        // A null scale keeps the model's starting table, which the first cases show to be the
        // identity.
        if (c.scale != nullptr)
            model.setScaleTableText (c.scale);
        model.root.value = c.root;
        model.rootShift = c.rootShift;
        if (c.modulation != 0.0f)
            modulateFully (model.root);
        KwMidiFX_ScalerEngine engine (model);

        EffectRun run;
        run.modulation.set (1, c.modulation);
        run.withEveryKind (c.in).run (engine);

        EXPECT_EQ (run.notes[0].noteNumber, c.out) << (c.scale ? c.scale : "identity") << " root " << c.root << " in " << c.in;
        EXPECT_EQ (run.extras[0].noteNumber, c.out);
        EXPECT_EQ (run.echoes[0].noteNumber, c.out);
    }
}

TEST (ScaleEffect, TakesANewTableOnlyWhileOnAndNeverWaitsForTheMessageThread)
{
    MidiFxScaleData model;
    KwMidiFX_ScalerEngine engine (model);
    // The table is set after the engine exists and drops every pitch class, so an output of -1
    // proves the new table was taken.
    model.setScaleTableText ("SCALE:-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1");

    model.enabled = false;
    EffectRun off;
    off.withNote (60).run (engine);
    // While off, the pending table is left for later and the flag stays set.
    EXPECT_TRUE (model.tableChanged.load());          // waits while the effect is off

    model.enabled = true;
    {
        // The message thread holds the lock: the block goes on with the old table.
        std::atomic<bool> locked { false }, release { false };
        // This thread holds the model's lock until release is set, and release is only set after
        // the block returns; a block that waited for the lock would hang the test.
        std::thread messageThread ([&]
        {
            const juce::ScopedLock sl (model.lock);
            locked = true;
            while (! release)
                std::this_thread::yield();
        });
        // Running the block before the lock is really held could let it take the table and void
        // the check.
        while (! locked)
            std::this_thread::yield();

        EffectRun blocked;
        blocked.withNote (60).run (engine);
        EXPECT_EQ (blocked.notes[0].noteNumber, 60);
        release = true;
        // The lambda captures locals by reference, so the thread must be joined before they leave
        // scope.
        messageThread.join();
    }

    // With the lock free, the next block takes the table, drops 60 to -1 and clears the flag.
    EffectRun taken;
    taken.withNote (60).run (engine);
    EXPECT_EQ (taken.notes[0].noteNumber, -1);
    EXPECT_FALSE (model.tableChanged.load());
}

TEST (ScaleEffect, ATextReadsAtMostTwelveEntries)
{
    MidiFxScaleData model;
    // Thirty-four entries are given; only the first twelve are read.
    model.setScaleTableText ("SCALE:11 10 9 8 7 6 5 4 3 2 1 0 -1 -1 -1 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5");
    const std::array<int, 12> expected { 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 };
    EXPECT_EQ (model.getScaleTable(), expected);

    // The double space gives an empty piece, read as 0; entry 3 keeps the 8 left from the reversed
    // table above.
    model.setScaleTableText ("SCALE:1  3");           // the empty piece reads as 0
    EXPECT_EQ (model.getScaleTable()[0], 1);
    EXPECT_EQ (model.getScaleTable()[1], 0);
    EXPECT_EQ (model.getScaleTable()[2], 3);
    EXPECT_EQ (model.getScaleTable()[3], 8);          // entries without a number keep theirs
}

//==============================================================================
TEST (VelocityEffect, TreatsTheVelocitiesInItsRangeWithTheCurve)
{
    // A drawn curve that turns velocities round, so that a treated note shows.
    MidiFxVeloData::Curve inverted;
    // Entry i holds 1 - i/1023, so a velocity of 0.3 comes back as about 0.7 and 1.0 as 0.
    for (int i = 0; i < MidiFxVeloData::curveSize; ++i)
        inverted[(size_t) i] = 1.0f - (float) i / 1023.0f;

    struct Case
    {
        float low, high, velocityIn, velocityOut;
        bool drawnCurve;
    };

    const Case cases[] = {
        { 0, 1, 0.3f, 0.7f, true },
        { 0, 1, 1.0f, 0.0f, true },                 // the last point; the guard entry is never weighted
        { 0, 0.5f, 0.9f, 0.9f, true },              // above the range: untouched
        { 0, 0.9f, 0.9f, 0.1f, true },              // 0.9 < 0.908: treated
        { 0.8f, 0.5f, 0.7f, 0.7f, true },           // low above high: an empty range
        { 0, 1, 0.2f, 0.2f, false },                // the starting curve, before any is handed over, is the
        { 0, 1, 0.75f, 0.75f, false },              // editor's default diagonal: low velocities are not silenced
    };

    for (const auto& c : cases)
    {
        MidiFxVeloData model;
        model.rangeLow.value = c.low;
        model.rangeHigh.value = c.high;
        // The engine exists before any curve is handed over, so the drawn cases show it picks up a
        // curve handed over later, and the undrawn cases show its starting curve.
        KwMidiFX_VeloEngine engine (model);
        if (c.drawnCurve)
        {
            // A fresh copy each case, so whatever setVelocityCurve does with its argument leaves
            // inverted as it was.
            auto curve = inverted;
            model.setVelocityCurve (curve);
        }

        EffectRun run;
        run.withEveryKind (60, c.velocityIn).run (engine);
        EXPECT_NEAR (run.notes[0].velocity, c.velocityOut, 1.0e-5f) << c.low << " " << c.high << " " << c.velocityIn;
        EXPECT_NEAR (run.extras[0].velocity, c.velocityOut, 1.0e-5f);
        EXPECT_NEAR (run.echoes[0].velocity, c.velocityOut, 1.0e-5f);
    }
}

TEST (VelocityEffect, RandomSpreadStaysWithinItsBounds)
{
    // An identity curve, so only the random spread moves the velocity.
    MidiFxVeloData::Curve identity;
    for (int i = 0; i < MidiFxVeloData::curveSize; ++i)
        identity[(size_t) i] = (float) i / 1023.0f;

    for (float amount : { 0.5f, 1.0f })
    {
        MidiFxVeloData model;
        model.randomAmount.value = amount;
        auto curve = identity;
        model.setVelocityCurve (curve);
        KwMidiFX_VeloEngine engine (model);

        // The half width is amount to the power 1.3, halved: 0.5 gives about 0.406 x 0.5 = 0.203,
        // so 0.5 may spread from about 0.297 to 0.703; 1.0 gives 0.5, the full 0..1.
        const float half = std::pow (amount, 1.3f) * 0.5f;
        float lowest = 1.0f, highest = 0.0f;
        // Each run is new but the engine is the same, so its random state carries from block to
        // block.
        for (int block = 0; block < 400; ++block)
        {
            EffectRun run;
            run.withNote (60, 0.5f).run (engine);
            lowest = juce::jmin (lowest, run.notes[0].velocity);
            highest = juce::jmax (highest, run.notes[0].velocity);
        }

        EXPECT_GE (lowest, 0.5f - half - 0.001f);
        EXPECT_LE (highest, 0.5f + half + 0.001f);
        // Without these two checks a spread of zero would pass; they ask that 400 draws come near
        // both bounds.
        EXPECT_LT (lowest, 0.5f - half * 0.8f);       // and it does spread
        EXPECT_GT (highest, 0.5f + half * 0.8f);
    }
}

//==============================================================================
TEST (HarmonizerEffect, AddsOneNotePerVoiceWithTheSourceId)
{
    MidiFxHarmonizerData model;
    model.pitchShift[0].value = 7.0f;
    model.pitchShift[1].value = -12.0f;
    model.voiceVelocity[1].value = 0.5f;
    model.pitchShift[2].value = 7.0f;                 // same shift twice: two identical notes
    model.pitchShift[3].value = 5.0f;
    model.voiceVelocity[3].value = 0.0f;              // factor 0: no voice
    KwMidiFX_HarmonizerEngine engine (model);

    EffectRun run;
    // Note 4 is at 125 with velocity 0 and note 5 at offset -1; the last, not live, gets no
    // harmony.
    run.notes = { makeNote (3, 20, 60, 0.8f), makeNote (4, 300, 125, 0.0f), makeNote (5, -1, 60) };
    run.run (engine);

    struct Expected
    {
        int32_t noteId, offset, noteNumber;
        float velocity;
    };
    // One entry per source and voice, in that order: 60 + 7 = 67, 60 - 12 = 48 at 0.8 x 0.5 = 0.4;
    // 125 + 7 = 132 is held at 127, and the muted source's harmonies all take 0.001 whatever their
    // factor.
    const Expected expected[] = {
        { 3, 20, 67, 0.8f }, { 3, 20, 48, 0.4f }, { 3, 20, 67, 0.8f },
        { 4, 300, 127, 0.001f }, { 4, 300, 113, 0.001f }, { 4, 300, 127, 0.001f },   // clamped; a muted note's harmonies at 0.001
    };

    // ASSERT stops the test before the loop would index past a shorter list.
    ASSERT_EQ (run.extras.size(), std::size (expected));
    for (size_t i = 0; i < run.extras.size(); ++i)
    {
        EXPECT_EQ (run.extras[i].noteId, expected[i].noteId) << i;
        EXPECT_EQ (run.extras[i].sampleOffset, expected[i].offset) << i;
        EXPECT_EQ (run.extras[i].noteNumber, expected[i].noteNumber) << i;
        EXPECT_FLOAT_EQ (run.extras[i].velocity, expected[i].velocity) << i;
    }
    EXPECT_EQ (run.notes[0].noteNumber, 60);         // the source still sounds
}

TEST (HarmonizerEffect, ModulatesShiftAndFactorAndHarmonizesEarlierEchoes)
{
    struct Case
    {
        float shift, modulation;
        int32_t semitones;
    };
    // The shift modulation spans 36 semitones per unit: -4.5/36 gives -4.5, rounded away from zero
    // to -5, and 30 + 0.5 x 36 = 48 is held at 36.
    const Case cases[] = { { -5, 0.0f, -5 }, { 0, -4.5f / 36.0f, -5 }, { 0, 4.5f / 36.0f, 5 }, { 30, 0.5f, 36 } };

    for (const auto& c : cases)
    {
        MidiFxHarmonizerData model;
        model.pitchShift[0].value = c.shift;
        modulateFully (model.pitchShift[0]);
        KwMidiFX_HarmonizerEngine engine (model);

        ModulationFixture modulation;
        modulation.set (1, c.modulation);
        // The -1 is the sample index handed on to the modulation sum, which then reads the whole
        // block.
        ASSERT_TRUE (engine.buildVoices (modulation.block(), -1));
        EXPECT_EQ (engine.getVoices()[0].semitones, c.semitones) << c.shift << " " << c.modulation;
    }

    MidiFxHarmonizerData model;
    model.pitchShift[0].value = 4.0f;
    KwMidiFX_HarmonizerEngine engine (model);

    EffectRun run;
    run.withNote (60);
    // The echo's harmony is appended to the echoes list with the echo's id 11: 50 + 4 = 54, while
    // the harmony of note 60 goes to extras.
    run.echoes = { makeFxNote (11, 100, 50, 0.5f) };
    run.run (engine);
    ASSERT_EQ (run.echoes.size(), 2u);
    EXPECT_EQ (run.echoes[1].noteId, 11);
    EXPECT_EQ (run.echoes[1].noteNumber, 54);

    // No generated note in the block: not even the echoes are harmonized.
    EffectRun empty;
    empty.echoes = { makeFxNote (11, 100, 50, 0.5f) };
    empty.run (engine);
    EXPECT_EQ (empty.echoes.size(), 1u);
    EXPECT_TRUE (empty.extras.empty());
}

//==============================================================================
TEST (NoteChanceEffect, MutesCandidatesAtRandom)
{
    struct Case
    {
        float chance, low, high;
        bool keysOn;
        int32_t note;
        bool muted;
    };

    // With low 0.5 the range starts at 63 and with high 0.5 it ends before 64, so 63 is muted
    // while 62 and 64 are not; high 1.0 reaches 128, above every note.
    const Case cases[] = {
        { 1.0f, 0, 1, true, 60, false },           // the defaults never mute
        { 0.0f, 0, 1, true, 60, true },
        { 0.0f, 0, 1, true, 127, true },           // high 1.0 gives hi 128
        { 0.0f, 0, 1, false, 60, false },          // no key on: no candidate
        { 0.0f, 0.8f, 0.5f, true, 110, false },    // low above high: an empty range
        { 0.0f, 0.5f, 1.0f, true, 63, true },      // lo = 63
        { 0.0f, 0.5f, 1.0f, true, 62, false },
        { 0.0f, 0, 0.5f, true, 64, false },        // hi = 64
    };

    for (const auto& c : cases)
    {
        MidiFxNoteChanceData model;
        model.chance.value = c.chance;
        model.targetLow.value = c.low;
        model.targetHigh.value = c.high;
        for (auto& key : model.targetKeys)
            key = c.keysOn;
        // Set before the engine is built, so the engine reads the keys just filled in.
        model.keysChanged = true;
        KwMidiFX_TrigChanceEngine engine (model);

        EffectRun run;
        run.withEveryKind (c.note, 0.7f).run (engine);
        // A muted note has velocity exactly 0, so an exact comparison is used.
        const float expected = c.muted ? 0.0f : 0.7f;
        EXPECT_EQ (run.notes[0].velocity, expected) << c.chance << " " << c.low << " " << c.high << " " << c.note;
        EXPECT_EQ (run.extras[0].velocity, expected);
        EXPECT_EQ (run.echoes[0].velocity, expected);
    }
}

TEST (NoteChanceEffect, RemovedNotesNeverReachTheKeyTableAndHalfTheNotesSurviveAHalfChance)
{
    MidiFxNoteChanceData model;
    model.chance.value = 0.0f;
    KwMidiFX_TrigChanceEngine engine (model);

    // Note number -1 marks a removed note; even a chance of 0 leaves its velocity at 0.7.
    EffectRun removed;
    removed.notes = { makeNote (1, 10, -1, 0.7f) };
    removed.extras = { makeFxNote (2, 10, -1, 0.7f) };
    removed.run (engine);
    EXPECT_EQ (removed.notes[0].velocity, 0.7f);
    EXPECT_EQ (removed.extras[0].velocity, 0.7f);

    model.chance.value = 0.5f;
    // A new run each time with one engine: 1000 draws at a chance of one half give a standard
    // deviation of about 15.8, so the tolerance of 80 is about five of them.
    int kept = 0;
    for (int i = 0; i < 1000; ++i)
    {
        EffectRun run;
        run.withNote (60, 0.7f).run (engine);
        kept += run.notes[0].velocity > 0.0f ? 1 : 0;
    }
    EXPECT_NEAR (kept, 500, 80);
}

//==============================================================================
TEST (EffectModulation, SumsTwoShapedSlotsWithinJustBelowOne)
{
    // sumModulation takes two source numbers with their depths, then a sample index; source n is
    // read from buffer channel n - 1, and source 0 adds nothing.
    MidiFxOctData model;
    KwMidiFX_OctEngine engine (model);   // any effect: the sum is the base's
    ModulationFixture modulation (8);
    modulation.set (1, 1.0f).set (5, 0.5f);
    modulation.buffer.setSample (6, 3, 0.75f);        // source 7 peaks at sample 3
    const auto block = modulation.block();

    // Source 0 at full depth and depth 0 on a real source both add nothing.
    EXPECT_EQ (engine.sumModulation (block, 0, 1.0f, 0, 1.0f, -1), 0.0f);
    EXPECT_EQ (engine.sumModulation (block, 1, 0.0f, 5, 0.0f, -1), 0.0f);
    // Source 1 at 1.0 is held just below 1, and 1.0 + 0.5 taken negative is held just above -1.
    EXPECT_EQ (engine.sumModulation (block, 1, 1.0f, 0, 0.0f, 0), 0.999999f);
    EXPECT_EQ (engine.sumModulation (block, 1, -1.0f, 5, -1.0f, 0), -0.999999f);
    EXPECT_NEAR (engine.sumModulation (block, 5, 1.0f, 13, 1.0f, 0), 0.5f, 1.0e-6f);   // 13 is no source
    EXPECT_NEAR (engine.sumModulation (block, 7, 1.0f, 0, 0.0f, -1), 0.75f, 1.0e-6f);  // the block maximum
    // Sample 2 comes before the peak at sample 3, so reading one sample finds 0 where the block
    // maximum found 0.75.
    EXPECT_EQ (engine.sumModulation (block, 7, 1.0f, 0, 0.0f, 2), 0.0f);
    EXPECT_LT (std::abs (engine.sumModulation (block, 5, 0.3f, 0, 0.0f, 0)), 0.5f * 0.3f);  // small depths are shaped down

    // The three cases fit the first offset above zero, held at the block's last sample (700
    // becomes 511), with -1 when no note starts after sample 0.
    EXPECT_EQ (KwMidiFxProcBase::modulationSampleIndex ({ makeNote (1, 0, 60) }, 512), -1);
    EXPECT_EQ (KwMidiFxProcBase::modulationSampleIndex ({ makeNote (1, 0, 60), makeNote (2, 40, 60), makeNote (3, 90, 60) }, 512), 40);
    EXPECT_EQ (KwMidiFxProcBase::modulationSampleIndex ({ makeNote (1, 700, 60) }, 512), 511);
}
