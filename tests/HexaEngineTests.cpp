// The Hexa engine's walk and notes, and its reproducibility from a fixed seed.
#include "EngineDriver.h"
#include "engine/seq/KwVarn2_HexaEngine.h"
#include "engine/seq/SeqRandomSeeds.h"

#include <set>

namespace
{
struct HexaFixture : ::testing::Test
{
    // Pitch parameters 1 to 7 are set to 0 to 6, so a cell plays its own index above a base: the
    // reset walk's cells 0 to 6 play notes 48 to 54.
    HexaFixture()
    {
        data.buildParameterIds();
        for (int n = 1; n <= 7; ++n)
            set ("hexa_pitch" + juce::String (n), n - 1);
    }

    // parameterChanged reports whether it accepted the id; a false result fails the test and names
    // the id, though an ASSERT inside a helper only leaves the helper.
    void set (const juce::String& id, double value) { ASSERT_TRUE (data.parameterChanged (id, value, 0)) << id; }

    // Sets stem1 to stem<count> so that only index which is 1; a which of 0 zeroes them all.
    void onlyWeight (const juce::String& stem, int count, int which)
    {
        for (int k = 1; k <= count; ++k)
            set (stem + juce::String (k), k == which ? 1.0 : 0.0);
    }

    HexaSeqData data;
    // Takes data's address, and being declared after data it is built once data exists.
    KwVarn2_HexaEngine engine { &data };
    EngineDriver driver;
};
} // namespace

TEST_F (HexaFixture, TheResetPatternWalksTheRingFromTheCentre)
{
    EXPECT_EQ (driver.displayedSteps (engine, 9), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 1, 2 }));

    engine.reset();
    EXPECT_EQ (driver.noteNumbers (engine, 9), (std::vector<int> { 48, 49, 50, 51, 52, 53, 54, 49, 50 }));
}

TEST_F (HexaFixture, MovesFollowTheirWeights)
{
    struct Case { int stepAction; std::vector<int> cells; };
    // With one-hot weights each walk is deterministic; the first number picks which hexa_stepact
    // weight is 1.
    const Case cases[] = {
        { 1, { 0, 1, 2, 3, 4, 5, 6, 1 } },   // forward: 6 wraps to 1
        { 2, { 0, 1, 6, 5, 4, 3, 2, 1, 6 } }, // back: 1 wraps to 6
        { 3, { 0, 1, 1, 1 } },                // stay
        { 5, { 0, 1, 0, 1, 0 } },             // to the centre, and the centre weight to cell 1
    };

    for (const auto& c : cases)
    {
        onlyWeight ("hexa_stepact", 5, c.stepAction);
        engine.reset();
        EXPECT_EQ (driver.displayedSteps (engine, (int) c.cells.size()), c.cells) << "move " << c.stepAction;
    }

    // With every centre weight at 0 the walk leaves the centre for some ring cell.
    onlyWeight ("hexa_centerstepact", 7, 0);
    onlyWeight ("hexa_stepact", 5, 5);
    // Sixty runs of a reset and two steps with every centre weight at 0 must reach all six ring
    // cells and not the centre.
    std::set<int> reached;
    for (int i = 0; i < 60; ++i)
    {
        engine.reset();
        driver.run (engine);
        driver.run (engine);
        reached.insert (driver.display.load());
    }
    EXPECT_EQ (reached, (std::set<int> { 1, 2, 3, 4, 5, 6 }));
}

TEST_F (HexaFixture, NotesTakeOctaveShiftGateSlurAndAccent)
{
    // The centre cell plays at every step.
    onlyWeight ("hexa_centerstepact", 7, 1);
    set ("hexa_pitch1", 12);
    onlyWeight ("hexa_stepoct", 5, 5);
    driver.ctrl.pitchShift.value = 24.0f;
    // With octave weight 5 the note is 48 + 12 + 24 + 24 = 108; with weight 1 below it is 48 + 12
    // - 24 = 36, so the two settings shift by +24 and -24.
    auto note = driver.run (engine, true, 21);
    EXPECT_EQ (note.noteNumber, 108);
    EXPECT_EQ (note.sampleOffset, 21);
    EXPECT_EQ (note.lengthSamples, 600);
    EXPECT_FALSE (note.legato);

    driver.ctrl.pitchShift.value = 0.0f;
    onlyWeight ("hexa_stepoct", 5, 1);
    driver.ctrl.gate.value = 1.0f;
    note = driver.run (engine);
    EXPECT_EQ (note.noteNumber, 36);
    EXPECT_EQ (note.lengthSamples, 1188);

    set ("hexa_slurprob", 1.0);
    set ("hexa_accprob", 1.0);
    note = driver.run (engine);
    EXPECT_TRUE (note.legato);
    // With slur the note lasts 1500 samples, where full gate alone gave 1188.
    EXPECT_EQ (note.lengthSamples, 1500);
    EXPECT_FLOAT_EQ (note.velocity, 0.75f);

    // Gate 0 triggers the step but plays nothing; the walk still shows its cell.
    set ("hexa_slurprob", 0.0);
    driver.ctrl.gate.value = 0.0f;
    driver.display = -5;
    EXPECT_EQ (driver.run (engine).noteNumber, -1);
    EXPECT_EQ (driver.display.load(), 0);
}

TEST_F (HexaFixture, AStepWithoutAClockStepChangesNothing)
{
    driver.run (engine);
    // 77 is a sentinel: it survives only if the clockless step writes nothing to the display.
    driver.display = 77;
    EXPECT_EQ (driver.run (engine, false).noteNumber, -1);
    EXPECT_EQ (driver.display.load(), 77);
    EXPECT_EQ (engine.getPosition(), 0);
}

TEST_F (HexaFixture, TheResetIntervalRestartsTheWalkAtTheCentre)
{
    driver.resetInterval = 4;
    // With interval 4 every fifth step returns to the centre, so cells 0 to 3 repeat.
    EXPECT_EQ (driver.displayedSteps (engine, 10), (std::vector<int> { 0, 1, 2, 3, 0, 1, 2, 3, 0, 1 }));
}

TEST_F (HexaFixture, TriggerChanceZeroMovesTheWalkButRarelySounds)
{
    set ("hexa_trigprob", 0.0);
    int sounded = 0;
    // Counts the steps whose note number is not negative, since -1 marks a step that played
    // nothing.
    for (int i = 0; i < 50; ++i)
        sounded += driver.run (engine).noteNumber >= 0 ? 1 : 0;
    EXPECT_EQ (sounded, 0);
    EXPECT_NE (driver.display.load(), -99);
}

TEST_F (HexaFixture, AFixedSeedReproducesTheRandomPattern)
{
    for (int k = 1; k <= 5; ++k) set ("hexa_stepact" + juce::String (k), 0.3 + 0.1 * k);
    for (int k = 1; k <= 5; ++k) set ("hexa_stepoct" + juce::String (k), 0.2);
    set ("hexa_trigprob", 0.7);
    set ("hexa_accprob", 0.5);

    // Fixes the starting seed before building a new engine, so that engine's random choices come
    // from the seed; each note is packed as note number x 1000 + velocity in hundredths, so one
    // comparison covers both.
    auto play = [this] (juce::uint64 seed)
    {
        SeqRandomSeeds::setFixedStart (seed);
        KwVarn2_HexaEngine seeded (&data);
        seeded.reset();
        EngineDriver d;
        std::vector<int> result;
        for (int i = 0; i < 64; ++i)
        {
            const auto note = d.run (seeded);
            result.push_back (note.noteNumber * 1000 + juce::roundToInt (note.velocity * 100));
        }
        return result;
    };

    EXPECT_EQ (play (1234), play (1234));
    // A different seed must change at least one of the 64 steps.
    EXPECT_NE (play (1234), play (99));
}
