// The Step16 engine: the order its step actions make, divided and repeated steps,
// and the notes it builds.
#include "EngineDriver.h"
#include "engine/seq/KwVarn2_Step16Engine.h"

namespace
{
struct Step16Fixture : ::testing::Test
{
    Step16Fixture()
    {
        data.buildParameterIds();
        for (int s = 1; s <= 16; ++s)
            set ("step16_pitch" + juce::String (s), (s - 1) % 13);
    }

    void set (const juce::String& id, double value) { ASSERT_TRUE (data.parameterChanged (id, value, 0)) << id; }
    // Step numbers here are zero-based while parameter ids are one-based, so step 4 writes
    // "step16_stepact5".
    void action (int step, int a, int divMul = 0)
    {
        set ("step16_stepact" + juce::String (step + 1), a);
        set ("step16_stepactdivmul" + juce::String (step + 1), divMul);
    }

    Step16SeqData data;
    // The engine holds a pointer to data, so parameters set after construction take effect on the
    // next run.
    KwVarn2_Step16Engine engine { &data };
    EngineDriver driver;
};
} // namespace

TEST_F (Step16Fixture, StepActionsShapeTheOrder)
{
    struct Case { std::vector<std::pair<int, int>> actions; int divMul; std::vector<int> steps; };
    // Traced outputs: action 5 on step 4 skips it; action 7 jumps back to step 0; action 6 turns
    // the order back at step 4; action 2 with divMul 1 shows step 4 three times; action 7 on step
    // 0 leaves no step, shown as -1.
    const Case cases[] = {
        { {}, 0, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0 } },
        { { { 4, 5 } }, 0, { 0, 1, 2, 3, 5, 6 } },
        { { { 4, 7 } }, 0, { 0, 1, 2, 3, 0, 1, 2, 3, 0 } },
        { { { 4, 6 } }, 0, { 0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3 } },
        { { { 4, 2 } }, 1, { 0, 1, 2, 3, 4, 4, 4, 5, 6 } },
        { { { 0, 7 } }, 0, { -1, -1, -1 } },
        { { { 0, 6 } }, 0, { 0, 0, 0 } },
        { { { 1, 6 } }, 0, { 0, 1, 0, 1, 0 } },
        { { { 4, 4 } }, 0, { 0, 1, 2, 3, 4, 5 } },
        { { { 4, 42 } }, 0, { 0, 1, 2, 3, 4, 5 } },   // an unknown action plays as a normal step
    };

    for (const auto& c : cases)
    {
        // Clears the previous case's actions before the next ones are written.
        data.resetSnapshots();
        for (const auto& [step, a] : c.actions)
            action (step, a, c.divMul);
        // Each case starts its order from the first step.
        engine.reset();
        EXPECT_EQ (driver.displayedSteps (engine, (int) c.steps.size()), c.steps)
            << "action " << (c.actions.empty() ? 0 : c.actions[0].second) << " on step "
            << (c.actions.empty() ? -1 : c.actions[0].first);
    }

    // Every step skipped or resetting: no step at all.
    for (int s = 0; s < 16; ++s)
        action (s, s % 2 == 0 ? 5 : 7);
    // Even steps carry the skip action and odd steps the jump back, so no step can ever play.
    engine.reset();
    EXPECT_EQ (driver.displayedSteps (engine, 3), (std::vector<int> { -1, -1, -1 }));
}

TEST_F (Step16Fixture, AMutedStepShowsButDoesNotSound)
{
    // Action 4 keeps step 1 in the order (see the case list) but gives it no note, shown as -1.
    action (1, 4);
    EXPECT_EQ (driver.noteNumbers (engine, 3), (std::vector<int> { 48, -1, 50 }));
}

TEST_F (Step16Fixture, ADividedStepPlaysItsSubStepsInLaterBlocks)
{
    action (0, 2);   // "/3"
    // Blocks of 128 samples; the step lasts 1200, a third of it 400 (399.99... in the
    // arithmetic of ticks, so a gate of 0.5 gives 199 samples).
    auto first = driver.run (engine, true, 0, 128);
    EXPECT_EQ (first.noteNumber, 48);
    EXPECT_EQ (first.sampleOffset, 0);
    EXPECT_EQ (first.lengthSamples, 199);

    std::vector<std::pair<int, int>> subSteps;   // block, position
    for (int block = 1; block < 9; ++block)
    {
        const auto note = driver.run (engine, false, 0, 128);
        // The repeat flag stays up while the divided step is still in progress, through block 6.
        EXPECT_TRUE (driver.repeat || block > 6);
        if (note.noteNumber >= 0)
        {
            EXPECT_EQ (note.noteNumber, 48);
            EXPECT_EQ (note.lengthSamples, 199);
            EXPECT_TRUE (driver.triggered);
            subSteps.push_back ({ block, note.sampleOffset });
        }
    }
    // Offsets are counted from each block's start: 3×128+17 = 401 and 6×128+34 = 802, the
    // rounded-up thirds of 1200 at 399.99… and 799.99….
    EXPECT_EQ (subSteps, (std::vector<std::pair<int, int>> { { 3, 17 }, { 6, 34 } }));
    EXPECT_EQ (driver.counter, 1);
}

TEST_F (Step16Fixture, NotesTakePitchOctaveAndTheVelocityAndGateChosen)
{
    set ("step16_pitch1", 12);
    set ("step16_oct1", 2);
    // 48 + pitch 12 + two octaves of 24 gives 84. The shared gate gives 600 of the 1200-sample
    // step.
    auto note = driver.run (engine, true, 9);
    EXPECT_EQ (note.noteNumber, 84);
    EXPECT_EQ (note.sampleOffset, 9);
    EXPECT_FLOAT_EQ (note.velocity, 0.5f);        // the shared velocity
    EXPECT_EQ (note.lengthSamples, 600);

    set ("step16_pitch2", 0);
    set ("step16_oct2", -2);
    set ("step16_velo2", 0.9);
    set ("step16_gate2", 0.25);
    // With both switches on, step 2 takes its own velocity 0.9 and gate 0.25: 300 samples. Pitch 0
    // and octave -2 give 48 − 24 = 24.
    driver.ctrl.velocityGlobalStep = true;
    driver.ctrl.gateGlobalStep = true;
    note = driver.run (engine);
    EXPECT_EQ (note.noteNumber, 24);
    EXPECT_FLOAT_EQ (note.velocity, 0.9f);
    EXPECT_EQ (note.lengthSamples, 300);

    set ("step16_velo3", 0.0);
    // A velocity of 0 on step 3, and a probability of 0 on step 4, each leave that step without a
    // note.
    EXPECT_EQ (driver.run (engine).noteNumber, -1);
    set ("step16_prob4", 0.0);
    EXPECT_EQ (driver.run (engine).noteNumber, -1);
}

TEST_F (Step16Fixture, TheResetIntervalRestartsTheOrder)
{
    driver.resetInterval = 4;
    EXPECT_EQ (driver.displayedSteps (engine, 9), (std::vector<int> { 0, 1, 2, 3, 0, 1, 2, 3, 0 }));
}

TEST_F (Step16Fixture, ModelStoresByIdAndDerivesItsFlags)
{
    EXPECT_EQ (data.getParameterIds().size(), 272);
    set ("step16_stepact3", 2.9);
    EXPECT_EQ (data.snapshots[0].stepAction[2].load(), 2);
    set ("step16_stepact3", -0.5);
    EXPECT_EQ (data.snapshots[0].stepAction[2].load(), 0);

    set ("step16_pitch5_modsrc2", 3);
    // A modulation source alone does not mark the pitch as modulated; it takes a source together
    // with a non-zero depth in the same slot.
    EXPECT_FALSE (data.snapshots[0].pitchModActive[4].load());
    set ("step16_pitch5_moddep2", 0.2);
    EXPECT_TRUE (data.snapshots[0].pitchModActive[4].load());
    set ("step16_pitch5_modsrc1", 0);
    // Clearing slot 1's source keeps the flag, because slot 2 still has both a source and a depth.
    EXPECT_TRUE (data.snapshots[0].pitchModActive[4].load());

    set ("step16_velo7_modsrc1", 5);
    set ("step16_velo7_moddep1", -0.4);
    EXPECT_TRUE (data.snapshots[0].velocityMod.modActive[6].load());
    set ("step16_velo7_moddep1", 0);
    EXPECT_FALSE (data.snapshots[0].velocityMod.modActive[6].load());
    // There is no step 17, so the id is refused.
    EXPECT_FALSE (data.parameterChanged ("step16_velo17", 1.0, 0));
}
