// The Acid engine: its step order, the notes it builds from a step, and its model.
#include "EngineDriver.h"
#include "engine/seq/KwVarn2_AcidEngine.h"
#include "engine/seq/SeqRandomSeeds.h"

#include <algorithm>
#include <set>

namespace
{
struct AcidFixture : ::testing::Test
{
    // Parameter ids are built before any test calls parameterChanged. set asserts that the model
    // accepted the id, so a mistyped id fails the test and prints that id.
    AcidFixture() { data.buildParameterIds(); }

    void set (const juce::String& id, double value, int snapshot = 0) { ASSERT_TRUE (data.parameterChanged (id, value, snapshot)) << id; }
    // Writes the three window controls into the driver's control values as floats, where the
    // engine reads them on its next run.
    void order (int direction, int start, int size)
    {
        driver.ctrl.direction.value = (float) direction;
        driver.ctrl.start.value = (float) start;
        driver.ctrl.size.value = (float) size;
    }

    AcidSeqData data;
    // Declared after data, so data is constructed first and the engine is given the address of a
    // model that already exists.
    KwVarn2_AcidEngine engine { &data };
    EngineDriver driver;
};
} // namespace

TEST_F (AcidFixture, DirectionsWalkTheWindow)
{
    struct Case { int direction, start, size; std::vector<int> steps; };
    // Each case lists the expected displayed step for each run. The window covers start to start +
    // size and wraps past 15, so start 14 with size 3 gives 14, 15, 0, 1. Direction 1 begins at
    // the window's end. Direction 2 turns at each end without repeating it, and direction 3 plays
    // each end twice. Size 0 holds the start step in every direction, and direction 9 shows -1.
    const Case cases[] = {
        { 0, 14, 3, { 14, 15, 0, 1, 14, 15, 0 } },
        { 1, 4, 3, { 7, 6, 5, 4, 7, 6 } },
        { 2, 0, 3, { 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1 } },
        { 3, 0, 3, { 0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3 } },
        { 0, 5, 0, { 5, 5, 5, 5 } },
        { 1, 5, 0, { 5, 5, 5 } },
        { 2, 5, 0, { 5, 5, 5 } },
        { 3, 5, 0, { 5, 5, 5 } },
        { 4, 5, 0, { 5, 5, 5 } },
        { 0, 0, 15, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0 } },
        { 9, 0, 15, { -1, -1 } },
    };

    for (const auto& c : cases)
    {
        // A new engine for each case, so the position reached in the previous case does not carry
        // over.
        KwVarn2_AcidEngine fresh (&data);
        order (c.direction, c.start, c.size);
        EXPECT_EQ (driver.displayedSteps (fresh, (int) c.steps.size()), c.steps)
            << "direction " << c.direction << " start " << c.start << " size " << c.size;
    }
}

TEST_F (AcidFixture, RandomStaysInTheWindowAndShufflePlaysEachStepOncePerCycle)
{
    order (4, 12, 5);   // steps 12..15, 0, 1
    const std::set<int> window { 12, 13, 14, 15, 0, 1 };
    // All two hundred random picks must fall inside the six-step window.
    for (int step : driver.displayedSteps (engine, 200))
        EXPECT_EQ (window.count (step), 1u) << step;

    KwVarn2_AcidEngine shuffling (&data);
    order (5, 12, 5);
    EXPECT_EQ (driver.run (shuffling).noteNumber, -1);   // the first pick fills the bag
    EXPECT_EQ (driver.display.load(), -1);

    // After the pick that fills the bag, each group of six runs must equal the whole window as a
    // set, so no step repeats within a cycle.
    for (int cycle = 0; cycle < 5; ++cycle)
    {
        auto steps = driver.displayedSteps (shuffling, 6);
        EXPECT_EQ (std::set<int> (steps.begin(), steps.end()), window) << "cycle " << cycle;
    }
}

TEST_F (AcidFixture, TheResetIntervalRestartsThePatternAtTheWindowStart)
{
    order (0, 0, 7);
    // A reset every four steps restarts at step 0, although the window holds eight steps.
    driver.resetInterval = 4;
    EXPECT_EQ (driver.displayedSteps (engine, 10), (std::vector<int> { 0, 1, 2, 3, 0, 1, 2, 3, 0, 1 }));
}

TEST_F (AcidFixture, StepsBecomeNotesWithPitchOctaveShiftAccentAndSlide)
{
    struct Case { float pitch, octave, shift; bool accent, slide; int note; float velocity; int length; bool legato; };
    // A note is 48 plus the pitch, plus 12 per octave, plus the shift: 12 + 24 + 24 gives 108, and
    // -24 - 24 gives 0. Pitch 12.7 still gives 60. Octave -0.5 lowers the note six semitones to
    // 42. An accent raises the velocity from 0.5 to 0.75. A slide lengthens the note from 600 to
    // 1500 samples and makes it legato.
    const Case cases[] = {
        { 0, 0, 0, false, false, 48, 0.5f, 600, false },
        { 12, 2, 24, false, false, 108, 0.5f, 600, false },
        { 0, -2, -24, false, false, 0, 0.5f, 600, false },
        { 12.7f, 0, 0, false, false, 60, 0.5f, 600, false },
        { 0, -0.5f, 0, false, false, 42, 0.5f, 600, false },
        { 3, 1, 0, true, false, 63, 0.75f, 600, false },
        { 3, 0, 0, false, true, 51, 0.5f, 1500, true },
    };

    // Size 0 holds step 0, so every run plays the step whose ids end in 1.
    order (0, 0, 0);
    for (const auto& c : cases)
    {
        set ("seq_pitch1", c.pitch);
        set ("seq_oct1", c.octave);
        set ("seq_acc1", c.accent ? 1.0 : 0.0);
        set ("seq_sld1", c.slide ? 1.0 : 0.0);
        driver.ctrl.pitchShift.value = c.shift;

        // The third argument is the sample offset that the note must carry.
        const auto note = driver.run (engine, true, 37);
        EXPECT_EQ (note.noteNumber, c.note) << c.pitch << " " << c.octave << " " << c.shift;
        EXPECT_FLOAT_EQ (note.velocity, c.velocity);
        EXPECT_EQ (note.lengthSamples, c.length);
        EXPECT_EQ (note.legato, c.legato);
        EXPECT_EQ (note.sampleOffset, 37);
    }
}

TEST_F (AcidFixture, OffStepsFailedChancesAndZeroGatePlayNothing)
{
    order (0, 0, 0);
    set ("seq_on1", 0.5);   // not above 0.5: off
    EXPECT_EQ (driver.run (engine).noteNumber, -1);
    // The off step still becomes the displayed step.
    EXPECT_EQ (driver.display.load(), 0);

    set ("seq_on1", 1.0);
    driver.ctrl.gate.value = 0.0f;
    EXPECT_EQ (driver.run (engine).noteNumber, -1);

    driver.ctrl.gate.value = 0.5f;
    set ("seq_prob1", 0.0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (driver.run (engine).noteNumber, -1);

    // With the on switch modulated the chance becomes 0 or 1.
    set ("seq_prob1", 0.7);
    set ("seq_on1_modsrc1", 1.0);
    set ("seq_on1_moddep1", 1.0);
    // With source 1 unmodulated, every run plays. A modulation of -0.3 then silences every run.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (driver.run (engine).noteNumber, 48);
    driver.setModulation (1, -0.3f);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (driver.run (engine).noteNumber, -1);
}

TEST_F (AcidFixture, OctaveModulationRoundsHalvesAwayFromZero)
{
    order (0, 0, 0);
    set ("seq_oct1", -1.0);
    set ("seq_oct1_modsrc1", 2.0);
    set ("seq_oct1_moddep1", 1.0);   // the curve maps a depth of 1 to 1

    // Octave -1 gives 36. A modulation of -0.1 leaves that note, while -0.15 drops a full octave
    // to 24.
    const std::pair<float, int> cases[] = { { 0.0f, 36 }, { -0.1f, 36 }, { -0.15f, 24 } };
    for (const auto& [m, note] : cases)
    {
        driver.setModulation (2, m);
        EXPECT_EQ (driver.run (engine).noteNumber, note) << m;
    }
}

TEST_F (AcidFixture, ModelStoresByIdAndDerivesItsFlags)
{
    // Step ids run from 1 to 16, so 0 and 17 are refused.
    EXPECT_FALSE (data.parameterChanged ("seq_pitch0", 1.0, 0));
    EXPECT_FALSE (data.parameterChanged ("seq_pitch17", 1.0, 0));
    EXPECT_EQ (data.getParameterIds().size(), 416);
    EXPECT_EQ (data.getParameterIds()[400], "seq_prob1");

    // In modSource the first index is the step less one and the second is the slot less one. The
    // value 3.9 is stored as 3 and -0.5 as 0, and only snapshot 4 changes.
    set ("seq_pitch5_modsrc2", 3.9, 4);
    EXPECT_EQ (data.snapshots[4].pitchMod.modSource[4][1].load(), 3);
    set ("seq_pitch5_modsrc2", -0.5, 4);
    EXPECT_EQ (data.snapshots[4].pitchMod.modSource[4][1].load(), 0);
    EXPECT_EQ (data.snapshots[0].pitchMod.modSource[4][1].load(), 0);

    // A slot is active only when it has both a source and a nonzero depth. A depth alone leaves it
    // inactive, and so does setting the depth back to 0.
    set ("seq_sld2_moddep1", 0.3);
    EXPECT_FALSE (data.snapshots[0].slideMod.modActive[1].load());
    set ("seq_sld2_modsrc1", 4);
    EXPECT_TRUE (data.snapshots[0].slideMod.modActive[1].load());
    set ("seq_sld2_moddep1", 0);
    EXPECT_FALSE (data.snapshots[0].slideMod.modActive[1].load());

    // A value just above the 0.5 threshold switches step 3 on, and it is stored at index 2.
    set ("seq_on3", 0.51);
    EXPECT_TRUE (data.snapshots[0].on[2].load());
}
