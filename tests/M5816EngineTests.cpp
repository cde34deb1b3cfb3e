// The M5816 engine: the order the direction, window and skip switches make, the
// count codes that divide or hold a step with their play and tie switches, and the
// notes it builds.
#include "EngineDriver.h"
#include "engine/seq/KwVarn2_M5816Engine.h"
#include "engine/seq/SeqRandomSeeds.h"

#include <set>

namespace
{
// Step s gets pitch (s - 1) mod 13, so step 1 is 0 and step 14 wraps back to 0.
struct M5816Fixture : ::testing::Test
{
    M5816Fixture()
    {
        data.buildParameterIds();
        for (int s = 1; s <= 16; ++s)
            set ("m5816_pitch" + juce::String (s), (s - 1) % 13);
    }

    // A failing ASSERT leaves only this helper, not the test. parameterChanged returns false for
    // an id it does not know, and every write goes to snapshot 0.
    void set (const juce::String& id, double value) { ASSERT_TRUE (data.parameterChanged (id, value, 0)) << id; }
    // Steps are zero-based here but one-based in ids: step 0 writes "...1".
    void stepSet (const char* stem, int step, double value) { set (stem + juce::String (step + 1), value); }
    // The order is written into the driver's controls, which the engine reads on each run.
    void order (int direction, int start, int size)
    {
        driver.ctrl.direction.value = (float) direction;
        driver.ctrl.start.value = (float) start;
        driver.ctrl.size.value = (float) size;
    }

    M5816SeqData data;
    KwVarn2_M5816Engine engine { &data };
    EngineDriver driver;
};
} // namespace

TEST_F (M5816Fixture, DirectionWindowAndSkipsMakeTheOrder)
{
    struct Case { int direction, start, size; std::vector<int> skipped; std::vector<int> steps; };
    // The window runs from start to start + size and wraps at 16, so start 14 and size 3 gives 14,
    // 15, 0, 1. Direction 1 starts from the window's end. Direction 2 turns without repeating an
    // end, and direction 3 plays each end twice. -1 means no step was picked.
    const Case cases[] = {
        { 0, 0, 15, { 6 }, { 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0 } },
        { 1, 0, 15, {}, { 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15 } },
        { 0, 14, 3, {}, { 14, 15, 0, 1, 14, 15 } },
        { 1, 14, 3, {}, { 1, 0, 15, 14, 1 } },
        { 2, 0, 3, {}, { 0, 1, 2, 3, 2, 1, 0, 1, 2, 3 } },
        { 2, 0, 3, { 2 }, { 0, 1, 3, 1, 0, 1, 3 } },
        { 3, 0, 3, {}, { 0, 1, 2, 3, 3, 2, 1, 0, 0, 1 } },
        { 0, 4, 2, { 4, 5, 6 }, { -1, -1, -1 } },                 // every window step skipped
        { 7, 0, 15, {}, { -1, -1 } },                             // directions outside 0..5 pick no step
        { -3, 0, 15, {}, { -1, -1 } },
    };

    for (const auto& c : cases)
    {
        // resetSnapshots clears the previous case's skips, and reset restarts the engine at the
        // beginning of the new order.
        data.resetSnapshots();
        for (int s : c.skipped)
            stepSet ("m5816_skip", s, 1.0);
        order (c.direction, c.start, c.size);
        engine.reset();
        EXPECT_EQ (driver.displayedSteps (engine, (int) c.steps.size()), c.steps)
            << "direction " << c.direction << " start " << c.start << " size " << c.size;
    }
}

TEST_F (M5816Fixture, RandomAndShuffleStayInTheWindowAndShuffleVisitsEachStepOncePerCycle)
{
    // A fixed start makes the random picks repeat from run to run. Size 4 covers the five steps 10
    // to 14.
    SeqRandomSeeds::setFixedStart (77);
    KwVarn2_M5816Engine seeded { &data };
    order (4, 10, 4);   // steps 10..14
    for (int step : driver.displayedSteps (seeded, 200))
        EXPECT_TRUE (step >= 10 && step <= 14) << step;

    order (5, 10, 4);
    seeded.reset();
    auto steps = driver.displayedSteps (seeded, 1 + 5 * 20);
    // After the first run, each run of five picks holds every window step once, checked over 20
    // cycles.
    EXPECT_EQ (steps.front(), -1);   // the first pick only fills the bag
    for (size_t cycle = 0; cycle < 20; ++cycle)
    {
        const std::set<int> once (steps.begin() + 1 + (long) cycle * 5, steps.begin() + 1 + (long) (cycle + 1) * 5);
        EXPECT_EQ (once, (std::set<int> { 10, 11, 12, 13, 14 })) << "cycle " << cycle;
    }
}

TEST_F (M5816Fixture, ADividedStepPlaysItsPlayingNotesAcrossBlocks)
{
    struct Case { std::vector<bool> play; std::vector<bool> tie; std::vector<std::pair<int, int>> notes; };   // (position, length)
    // Blocks of 100 samples; a step is 1200 samples, a third 400 (399.99.. for the
    // length, so a gate of 0.5 gives 199). Each later note falls one sample after
    // the place its countdown reaches, which it carries on to the next.
    const Case cases[] = {
        { { true, true, true }, { false, false }, { { 0, 199 }, { 400, 199 }, { 801, 199 } } },
        { { true, false, true }, { false, false }, { { 0, 199 }, { 801, 199 } } },
        { { true, true, true }, { true, false }, { { 0, 199 + 400 }, { 801, 199 } } },
        { { false, true, true }, { false, false }, { { 400, 199 }, { 801, 199 } } },
    };

    for (const auto& c : cases)
    {
        data.resetSnapshots();
        // Count code 1 splits step 1 into three notes, each with its own play switch and two ties
        // between them.
        stepSet ("m5816_scount", 0, 1);   // three notes
        for (int j = 0; j < 3; ++j)
            set ("m5816_step1_subonoff" + juce::String (j + 1), c.play[(size_t) j] ? 1.0 : 0.0);
        for (int j = 0; j < 2; ++j)
            set ("m5816_step1_subconnect" + juce::String (j + 1), c.tie[(size_t) j] ? 1.0 : 0.0);
        engine.reset();
        driver.counter = 1;

        std::vector<std::pair<int, int>> played;
        for (int block = 0; block < 12; ++block)
        {
            // Each block is 100 samples and only the first one starts the step. A later note's
            // exact place is rebuilt as block * 100 + its offset - 1.
            const auto note = driver.run (engine, block == 0, 0, 100);
            if (note.noteNumber >= 0)
            {
                EXPECT_EQ (note.noteNumber, 48);
                // The note sounds one sample after its exact place (the step start's block: at 0).
                played.emplace_back (block * 100 + (block == 0 ? 0 : note.sampleOffset - 1), note.lengthSamples);
            }
            if (block > 0)
            {
                EXPECT_TRUE (driver.repeat || block >= 9) << block;
            }
        }
        EXPECT_EQ (played, c.notes);
    }
}

TEST_F (M5816Fixture, AHeldStepPlaysOnConsecutiveClockSteps)
{
    // Count code 5 on step 2 holds it over three clock steps.
    stepSet ("m5816_scount", 1, 5);   // step 2 held for three clock steps
    EXPECT_EQ (driver.displayedSteps (engine, 6), (std::vector<int> { 0, 1, 1, 1, 2, 3 }));

    // With the second hold note switched off, that clock step is silent and shows -1.
    set ("m5816_step2_subonoff2", 0.0);
    engine.reset();
    EXPECT_EQ (driver.displayedSteps (engine, 6), (std::vector<int> { 0, 1, -1, 1, 2, 3 }));

    // A tie lengthens the held note by a whole step.
    set ("m5816_step2_subonoff2", 1.0);
    set ("m5816_step2_subconnect1", 1.0);
    engine.reset();
    driver.run (engine);
    // A 1200-sample step at gate 0.5 gives 600 samples, and the tie adds a whole step: 1800. The
    // tied clock step then plays nothing and shows no step.
    EXPECT_EQ (driver.run (engine).lengthSamples, 600 + 1200);
    EXPECT_EQ (driver.run (engine).noteNumber, -1);
    EXPECT_EQ (driver.display.load(), -1);
    EXPECT_EQ (driver.run (engine).lengthSamples, 600);
}

TEST_F (M5816Fixture, CountCodesOutsideTheTableAreHeldToIt)
{
    // 42 reads as 6 (hold for four steps), -5 as 0 (four notes).
    stepSet ("m5816_scount", 0, 42);
    EXPECT_EQ (driver.displayedSteps (engine, 5), (std::vector<int> { 0, 0, 0, 0, 1 }));

    data.resetSnapshots();
    stepSet ("m5816_scount", 0, -5);
    engine.reset();
    int notes = driver.run (engine, true, 0, 100).noteNumber >= 0 ? 1 : 0;
    for (int block = 1; block < 12; ++block)
        notes += driver.run (engine, false, 0, 100).noteNumber >= 0 ? 1 : 0;
    EXPECT_EQ (notes, 4);
}

TEST_F (M5816Fixture, NoteValuesFromStepAndSharedControls)
{
    struct Case { float pitch, octave, shift; bool stepLevels; float stepVelocity; int note; float velocity; };
    // Note = 48 + pitch + 12 * octave + shift: 48 + 12 + 24 + 24 = 108, 48 - 24 - 24 = 0, 48 + 5 +
    // 12 = 65. Velocity is 0.5 unless per-step levels are on, and then it is the step's own value.
    const Case cases[] = {
        { 12, 2, 24, false, 0.63f, 108, 0.5f },
        { 0, -2, -24, false, 0.63f, 0, 0.5f },
        { 5, 1, 0, true, 0.8f, 65, 0.8f },
    };

    for (const auto& c : cases)
    {
        stepSet ("m5816_pitch", 0, c.pitch);
        stepSet ("m5816_oct", 0, c.octave);
        stepSet ("m5816_velo", 0, c.stepVelocity);
        driver.ctrl.pitchShift.value = c.shift;
        driver.ctrl.velocityGlobalStep = c.stepLevels;
        engine.reset();
        const auto note = driver.run (engine);
        EXPECT_EQ (note.noteNumber, c.note);
        EXPECT_FLOAT_EQ (note.velocity, c.velocity);
    }

    // Slide: 1.25 steps and legato; off and probability 0: silent, but the step shows.
    data.resetSnapshots();
    // A slide makes a 1500-sample legato note, 1.25 times the 1200-sample step. A step switched
    // off, or with probability 0, stays silent, yet the display still shows it.
    stepSet ("m5816_sld", 0, 1.0);
    stepSet ("m5816_on", 1, 0.0);
    stepSet ("m5816_prob", 2, 0.0);
    driver.ctrl.pitchShift.value = 0.0f;
    engine.reset();
    const auto slid = driver.run (engine);
    EXPECT_EQ (slid.lengthSamples, 1500);
    EXPECT_TRUE (slid.legato);
    EXPECT_EQ (driver.run (engine).noteNumber, -1);
    EXPECT_EQ (driver.display.load(), 1);
    EXPECT_EQ (driver.run (engine).noteNumber, -1);
    EXPECT_EQ (driver.display.load(), 2);
    EXPECT_EQ (driver.run (engine).noteNumber, 48);
}

TEST_F (M5816Fixture, OctaveModulationRoundsHalvesAwayFromZero)
{
    stepSet ("m5816_oct", 0, -1);
    stepSet ("m5816_oct", 0, -1);
    // A source alone does not activate the group; the nonzero depth on the next line completes it.
    set ("m5816_oct1_modsrc1", 1);
    set ("m5816_oct1_moddep1", 1.0);
    ASSERT_TRUE (data.snapshots[0].octaveMod.modActive[0].load());

    const std::pair<float, int> cases[] = { { -0.2f, 48 - 12 }, { -0.3f, 48 - 24 } };
    for (const auto& [m, note] : cases)
    {
        driver.setModulation (1, m);
        engine.reset();
        EXPECT_EQ (driver.run (engine).noteNumber, note) << m;
    }
}

TEST (M5816Model, StoresByIdAndKeepsFlagsPerGroup)
{
    M5816SeqData data;
    data.buildParameterIds();
    // The id count and the two indexed ids pin the order in which ids are built.
    EXPECT_EQ (data.getParameterIds().size(), 416);
    EXPECT_EQ (data.getParameterIds()[246], "m5816_step2_subonoff3");
    EXPECT_EQ (data.getParameterIds()[351], "m5816_step16_subconnect3");
    EXPECT_FALSE (data.parameterChanged ("m5816_nothing", 1.0, 0));

    auto& s = data.snapshots[4];
    // 0.4 stores the play switch as off, and 5.7 stores count code 5.
    EXPECT_TRUE (data.parameterChanged ("m5816_step2_subonoff3", 0.4, 4));
    EXPECT_FALSE (s.subStepPlay[1][2].load());
    data.parameterChanged ("m5816_scount4", 5.7, 4);
    EXPECT_EQ (s.countCode[3].load(), 5);

    // A group turns active only when it has both a source and a nonzero depth. It affects only its
    // own group: velocity, not gate.
    data.parameterChanged ("m5816_velo7_modsrc1", 5, 4);
    EXPECT_FALSE (s.velocityMod.modActive[6].load());
    data.parameterChanged ("m5816_velo7_moddep1", -0.4, 4);
    EXPECT_TRUE (s.velocityMod.modActive[6].load());
    EXPECT_FALSE (s.gateMod.modActive[6].load());

    data.parameterChanged ("m5816_pitch5_modsrc2", 3, 4);
    EXPECT_FALSE (s.pitchModActive[4].load());
    data.parameterChanged ("m5816_pitch5_moddep2", 0.2, 4);
    EXPECT_TRUE (s.pitchModActive[4].load());
    // Clearing slot 1's source leaves the pitch group active, because slot 2 still has a source
    // and a depth.
    data.parameterChanged ("m5816_pitch5_modsrc1", 0, 4);
    EXPECT_TRUE (s.pitchModActive[4].load());

    // Nothing reached another snapshot.
    EXPECT_TRUE (data.snapshots[0].subStepPlay[1][2].load());
    // Snapshot 0 keeps its defaults (play on, count code 3), and each snapshot's index matches its
    // position.
    EXPECT_EQ (data.snapshots[0].countCode[3].load(), 3);
    EXPECT_EQ (data.snapshots[11].index, 11);
}
