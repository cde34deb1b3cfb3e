// The Dark engine: two rows in their own directions, off and skipped steps, jumps
// and the stop step, the jump configuration that can never yield a step, the notes
// it builds, and the model's jump summary.
#include "EngineDriver.h"
#include "engine/seq/KwVarn2_DarkEngine.h"
#include "engine/seq/SeqRandomSeeds.h"

#include <algorithm>
#include <set>

namespace
{
struct DarkFixture : ::testing::Test
{
    DarkFixture()
    {
        data.buildParameterIds();
    }

    // Writes into snapshot 0 and asserts that the model accepted the id.
    void set (const juce::String& id, double value) { ASSERT_TRUE (data.parameterChanged (id, value, 0)) << id; }
    // Steps are counted from 0 here but from 1 in the ids. As the cases use them, trigger state 1
    // is off and 2 is skipped, while flow state 1 is a jump and 2 is a stop.
    void trigger (int step, int state) { set ("darkseq_buttona" + juce::String (step + 1), state); }
    void flow (int step, int state) { set ("darkseq_buttonb" + juce::String (step + 1), state); }
    void directions (int d1, int d2)
    {
        driver.ctrl.darkDirection1.value = (float) d1;
        driver.ctrl.darkDirection2.value = (float) d2;
    }

    DarkSeqData data;
    KwVarn2_DarkEngine engine { &data };
    EngineDriver driver;
};

// Inclusive in either direction: range (7, 0) runs from 7 down to 0, and range (3, 3) is just 3.
std::vector<int> range (int first, int last)
{
    std::vector<int> v;
    for (int i = first; first <= last ? i <= last : i >= last; i += first <= last ? 1 : -1)
        v.push_back (i);
    return v;
}

std::vector<int> join (std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& p : parts)
        all.insert (all.end(), p.begin(), p.end());
    return all;
}
} // namespace

TEST_F (DarkFixture, RowsDirectionsTriggerAndFlowStatesMakeTheOrder)
{
    struct Case
    {
        const char* name;
        int d1, d2;
        std::vector<std::pair<int, int>> triggers, flows;   // (step, state)
        std::vector<int> steps;                             // displayed steps, -2: no step (display unchanged)
    };
    // Row A is steps 0 to 7, row B is 8 to 15, and a pass plays row A and then row B. An off step
    // is still displayed but a skipped one is not. A single jump at 5 ends the pass there and
    // restarts at 0. Two jumps at 3 and 12 loop between them. After a stop at 9, nothing further
    // is displayed.
    const Case cases[] = {
        { "forward", 0, 0, {}, {}, join ({ range (0, 15), { 0, 1 } }) },
        { "row A backward", 1, 0, {}, {}, join ({ range (7, 0), range (8, 15), { 7 } }) },
        { "both backward", 1, 1, {}, {}, join ({ range (7, 0), range (15, 8), { 7 } }) },
        { "step 3 off still takes its time", 0, 0, { { 3, 1 } }, {}, { 0, 1, 2, 3, 4 } },
        { "step 3 skipped", 0, 0, { { 3, 2 } }, {}, { 0, 1, 2, 4, 5 } },
        { "one jump ends the pass", 0, 0, {}, { { 5, 1 } }, join ({ range (0, 5), range (0, 5), { 0 } }) },
        { "two jumps loop between them", 0, 0, {}, { { 3, 1 }, { 12, 1 } }, join ({ range (3, 12), range (3, 12), { 3 } }) },
        // Backward, with the jumps in different rows: row A keeps its steps from
        // the first jump up, row B those up to the last jump.
        { "two jumps, backward", 1, 1, {}, { { 3, 1 }, { 12, 1 } }, join ({ range (7, 3), range (12, 8), range (7, 3) }) },
        { "stop rests", 0, 0, {}, { { 9, 2 } }, join ({ range (0, 9), { -2, -2, -2 } }) },
        { "all skipped", 0, 0, { { 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 5, 2 }, { 6, 2 }, { 7, 2 },
                                 { 8, 2 }, { 9, 2 }, { 10, 2 }, { 11, 2 }, { 12, 2 }, { 13, 2 }, { 14, 2 }, { 15, 2 } },
          {}, { -2, -2 } },
        { "directions below 0 are held to forward", -4, -1, {}, {}, join ({ range (0, 15), { 0 } }) },
    };

    for (const auto& c : cases)
    {
        // Clears the previous case's states and restarts the engine. Setting the display to -2
        // marks that nothing has been shown yet.
        data.resetSnapshots();
        for (const auto& [step, state] : c.triggers) trigger (step, state);
        for (const auto& [step, state] : c.flows) flow (step, state);
        directions (c.d1, c.d2);
        engine.reset();
        driver.display = -2;

        std::vector<int> steps;
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const int before = driver.display.load();
            driver.run (engine);
            // The test records -2 only where the display stayed put and the case expects no step.
            // A step that is expected twice in a row therefore still records its own number.
            steps.push_back (driver.display.load() == before && c.steps[i] == -2 ? -2 : driver.display.load());
        }
        EXPECT_EQ (steps, c.steps) << c.name;
    }
}

TEST_F (DarkFixture, TheStopStepHoldsUntilAResetOrTheResetInterval)
{
    flow (9, 2);
    auto steps = driver.displayedSteps (engine, 12);
    // Steps 0 to 9 play and the stop then holds, so the twelfth displayed value is still 9 and the
    // next run plays nothing.
    EXPECT_EQ (steps.back(), 9);
    EXPECT_EQ (driver.run (engine).noteNumber, -1);

    engine.reset();
    EXPECT_EQ (driver.displayedSteps (engine, 3), (std::vector<int> { 0, 1, 2 }));

    // The reset interval restarts the pass at every fourth counted step, from 0 on.
    data.resetSnapshots();
    engine.reset();
    // Restarting the driver's counter at 0 lines the resets up with the first step.
    driver.counter = 0;
    driver.resetInterval = 4;
    EXPECT_EQ (driver.displayedSteps (engine, 9), (std::vector<int> { 0, 1, 2, 3, 0, 1, 2, 3, 0 }));
}

TEST_F (DarkFixture, RandomRowsPlayEveryStepOncePerPassInChangingOrders)
{
    // The seed is fixed before the engine is constructed, so its random orders are the same on
    // every run.
    SeqRandomSeeds::setFixedStart (4242);
    KwVarn2_DarkEngine seeded { &data };
    seeded.reset();
    directions (2, 2);

    std::set<std::vector<int>> orders;
    for (int pass = 0; pass < 6; ++pass)
    {
        // Each 16-step pass must play all of row A in its first eight steps and all of row B in
        // its last eight, in any order.
        const auto steps = driver.displayedSteps (seeded, 16);
        const std::vector<int> rowA (steps.begin(), steps.begin() + 8), rowB (steps.begin() + 8, steps.end());
        EXPECT_EQ (std::set<int> (rowA.begin(), rowA.end()), (std::set<int> { 0, 1, 2, 3, 4, 5, 6, 7 })) << pass;
        EXPECT_EQ (std::set<int> (rowB.begin(), rowB.end()), (std::set<int> { 8, 9, 10, 11, 12, 13, 14, 15 })) << pass;
        orders.insert (rowA);
    }
    // More than three of the six row A orders must differ from one another.
    EXPECT_GT (orders.size(), 3u);

    // With one jump at step 5 a random pass stays below it and ends on it.
    flow (5, 1);
    seeded.reset();
    for (int step : driver.displayedSteps (seeded, 60))
        EXPECT_TRUE (step >= 0 && step <= 5) << step;
}

TEST_F (DarkFixture, AJumpConfigurationWithoutAnyStepEndsEveryBlock)
{
    // A single jump at step 4 in a backward row A, with the jump and every step the
    // pass reaches before it (7, 6, 5) skipped, while 0..3 are not: a pass can never
    // reach a playable step, and every new pass is the same.
    directions (1, 0);
    flow (4, 1);
    for (int step : { 4, 5, 6, 7 })
        trigger (step, 2);

    // 99 marks the display as untouched, and it must still read 99 after fifty runs.
    driver.display = 99;
    for (int block = 0; block < 50; ++block)
        EXPECT_EQ (driver.run (engine).noteNumber, -1);
    EXPECT_EQ (driver.display.load(), 99);

    // Unskipping step 6 lets the pass play it again.
    trigger (6, 0);
    // Trace of the pass: 7 is skipped, 6 plays, 5 is skipped, and the skipped jump at 4 ends the
    // pass. The pass restarts at 7, so every run shows 6.
    EXPECT_EQ (driver.displayedSteps (engine, 3), (std::vector<int> { 6, 6, 6 }));
}

TEST_F (DarkFixture, NotesFromKnobRangeOctaveAndPitchShift)
{
    struct Case { float pitch, knobRange, octave, shift, gate, velocity; int step; int note; };
    // With octave 1 and no shift the base note is 48. Pitch 0.5 gives 54, and 0.51 already gives
    // 55. Knob range 4 with pitch 1 reaches 108, which is 48 + 60. Octave 0 drops the note to 36,
    // and octave 2 with shift -5 gives 55. A zero gate or zero velocity plays no note.
    const Case cases[] = {
        { 0.5f, 0, 1, 0, 0.5f, 0.5f, 0, 54 },
        { 0.51f, 0, 1, 0, 0.5f, 0.5f, 0, 55 },
        { 1.0f, 4, 1, 0, 0.5f, 0.5f, 0, 108 },
        { 0.0f, 0, 1, 0, 0.5f, 0.5f, 0, 48 },
        { 0.0f, 0, 2, -5, 0.5f, 0.5f, 9, 55 },   // row B takes octave 2
        { 0.0f, 0, 0, 0, 0.5f, 0.5f, 9, 36 },
        { 0.5f, 0, 1, 0, 0.0f, 0.5f, 0, -1 },     // no gate, no note
        { 0.5f, 0, 1, 0, 0.5f, 0.0f, 0, -1 },     // no velocity, no note
    };

    for (const auto& c : cases)
    {
        data.resetSnapshots();
        // Every other step is skipped, so the first run plays the case's step.
        for (int s = 0; s < 16; ++s)
            if (s != c.step)
                trigger (s, 2);
        set ("darkseq_pitch" + juce::String (c.step + 1), c.pitch);
        driver.ctrl.darkKnobRange.value = c.knobRange;
        driver.ctrl.darkOctave2.value = c.octave;
        // Row A steps take darkOctave1. For a row B step, row A's octave is held at 1, so only
        // darkOctave2 counts.
        driver.ctrl.darkOctave1.value = c.step < 8 ? c.octave : 1.0f;
        driver.ctrl.pitchShift.value = c.shift;
        driver.ctrl.gate.value = c.gate;
        driver.ctrl.velocity.value = c.velocity;
        engine.reset();

        const auto note = driver.run (engine, true, 17);
        EXPECT_EQ (note.noteNumber, c.note) << "pitch " << c.pitch << " step " << c.step;
        EXPECT_EQ (driver.display.load(), c.step);
        if (c.note >= 0)
        {
            EXPECT_EQ (note.sampleOffset, 17);
            EXPECT_EQ (note.lengthSamples, 600);
            EXPECT_FALSE (note.legato);
        }
    }
}

TEST_F (DarkFixture, ModulatedPitchShiftIsRoundedAndClamped)
{
    // Because the source and depth are written directly, updateModActive must be called to derive
    // the active flag.
    driver.ctrl.pitchShift.modSource[0] = 1;
    driver.ctrl.pitchShift.modDepth[0] = 1.0f;
    driver.ctrl.pitchShift.updateModActive();

    // The expected notes equal the modulation times 24 semitones, rounded. -5/24 gives -5, and
    // 0.999 gives 23.976, which becomes 24.
    const std::pair<float, int> cases[] = { { -5.0f / 24.0f, 48 - 5 }, { 0.999f, 48 + 24 } };
    for (const auto& [m, note] : cases)
    {
        driver.setModulation (1, m);
        engine.reset();
        EXPECT_EQ (driver.run (engine).noteNumber, note) << m;
    }
}

TEST (DarkModel, JumpSummaryFollowsTheFlowStatesOfEachSnapshot)
{
    DarkSeqData data;
    data.buildParameterIds();
    EXPECT_EQ (data.getParameterIds().size(), 112);
    auto& s = data.snapshots[3];
    auto flow = [&data] (int step, int state) { data.parameterChanged ("darkseq_buttonb" + juce::String (step + 1), state, 3); };
    // The summary holds numJumps, firstJump, lastJump and stopPosition, with -1 meaning none.
    auto summary = [&s] { return std::vector<int> { s.numJumps.load(), s.firstJump.load(), s.lastJump.load(), s.stopPosition.load() }; };

    flow (3, 1);
    // A single jump leaves lastJump at -1. Adding jumps at 9 and 12 sets it to 12, and removing 12
    // moves it back to 9.
    EXPECT_EQ (summary(), (std::vector<int> { 1, 3, -1, -1 }));
    flow (9, 1);
    flow (12, 1);
    EXPECT_EQ (summary(), (std::vector<int> { 3, 3, 12, -1 }));
    flow (12, 0);
    EXPECT_EQ (summary(), (std::vector<int> { 2, 3, 9, -1 }));
    flow (5, 2);
    flow (10, 2);
    // With stops at 5 and 10 the stop position is 10. Turning 10 into a jump leaves 5 as the stop
    // and makes 10 the last of three jumps.
    EXPECT_EQ (summary()[3], 10);
    flow (10, 1);
    EXPECT_EQ (summary(), (std::vector<int> { 3, 3, 10, 5 }));
    // Only snapshot 3 was written.
    EXPECT_EQ (data.snapshots[2].numJumps.load(), 0);

    // The source 4.7 is stored as 4, and the second slot of pitch4 is at [3][1]. A negative depth
    // makes the slot active, and a depth of 0 makes it inactive.
    data.parameterChanged ("darkseq_pitch4_modsrc2", 4.7, 3);
    EXPECT_EQ (s.pitchModSource[3][1].load(), 4);
    data.parameterChanged ("darkseq_pitch4_moddep2", -0.2, 3);
    EXPECT_TRUE (s.pitchModActive[3].load());
    data.parameterChanged ("darkseq_pitch4_moddep2", 0.0, 3);
    EXPECT_FALSE (s.pitchModActive[3].load());
}

TEST (DarkModel, ASavedJumpSummaryIsRecomputedNotTrusted)
{
    DarkSeqData source;
    source.buildParameterIds();
    source.parameterChanged ("darkseq_buttonb6", 1, 0);
    source.writeSnapshotsToTree();

    auto tree = source.snapshotTree.createCopy();
    auto snap1 = tree.getChildWithName ("snap1");
    EXPECT_EQ ((int) snap1.getProperty ("numbjumps"), 1);
    // A written snapshot holds 132 properties.
    EXPECT_EQ (snap1.getNumProperties(), 132);
    // A document that claims jumps the steps do not have, far out of range.
    snap1.setProperty ("numbjumps", 7, nullptr);
    snap1.setProperty ("firstjump", 99, nullptr);
    snap1.setProperty ("lastjumps", -42, nullptr);
    snap1.setProperty ("stoppos", 1000, nullptr);
    snap1.setProperty ("darkseq_buttona2", 9, nullptr);
    tree.removeChild (tree.getChildWithName ("snap7"), nullptr);

    DarkSeqData restored;
    // Set before reading, so the test can show that a snapshot missing from the tree is reset.
    restored.snapshots[6].buttonB[0] = 1;
    restored.readSnapshotsFromTree (tree);
    const auto& s = restored.snapshots[0];
    // The summary is rebuilt from the buttons: one jump at step 5, no last jump and no stop. The
    // buttona2 value of 9 is held to 2.
    EXPECT_EQ (s.numJumps.load(), 1);
    EXPECT_EQ (s.firstJump.load(), 5);
    EXPECT_EQ (s.lastJump.load(), -1);
    EXPECT_EQ (s.stopPosition.load(), -1);
    EXPECT_EQ (s.buttonA[1].load(), 2);
    EXPECT_EQ (restored.snapshots[6].buttonB[0].load(), 0);
    EXPECT_EQ (restored.snapshots[6].firstJump.load(), -1);

    // The engine plays the restored snapshot without stepping outside it.
    KwVarn2_DarkEngine engine { &restored };
    EngineDriver driver;
    // Trace: step 1 is skipped because buttona2 is 2, so the pass plays 0, 2, 3, 4, 5. The jump at
    // 5 then ends the pass, which restarts at 0.
    EXPECT_EQ (driver.displayedSteps (engine, 8), (std::vector<int> { 0, 2, 3, 4, 5, 0, 2, 3 }));
}
