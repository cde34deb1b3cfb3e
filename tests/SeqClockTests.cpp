// The step clock's rate and positions, and the shuffle warp.
#include "engine/SeqClock.h"
#include "engine/SeqCtrlData.h"
#include "engine/ShuffleTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Runs at 44100 Hz and 120 bpm, which gives 22050 samples per quarter note and 88200 per bar.
struct ClockFixture : ::testing::Test
{
    ClockFixture()
    {
        // The ids must be built before parameterChanged will accept any of them.
        controls.buildParameterIds();
        clock.prepare ({ 44100.0, 512, 2 });
        clock.setBpm (120.0);
    }

    // Renders one block starting at ppq and returns its positions.
    std::vector<double> render (double ppq, int numSamples)
    {
        juce::AudioBuffer<double> buffer (1, numSamples);
        juce::dsp::AudioBlock<double> block (buffer);
        clock.renderPositions (block, 0, ppq, numSamples);
        return { buffer.getReadPointer (0), buffer.getReadPointer (0) + numSamples };
    }

    // Quarter notes between two successive step starts, found by rendering.
    double quartersPerStep (int numSamples = 100000)
    {
        const auto positions = render (0.0, numSamples);
        int starts[2] {}, found = 0, step = (int) std::floor (positions[0] * 15.998);
        for (int i = 1; i < numSamples && found < 2; ++i)
        {
            const int s = juce::jmin ((int) std::floor (positions[(size_t) i] * 15.998), 15);
            if (s != step)
                starts[found++] = i;
            step = s;
        }
        return (starts[1] - starts[0]) / 22050.0;
    }

    SeqCtrlData controls;
    // The clock keeps a pointer to controls, so controls is declared first and is built first.
    SeqClock clock { &controls };
};
} // namespace

TEST_F (ClockFixture, DefaultRateIsSixteenthNotesAtTheHostTempo)
{
    render (0.0, 16);
    // 44100 * 60 / 120 = 22050 samples per quarter; one cycle per 88200 samples is one bar,
    // sixteen sixteenth-note steps.
    EXPECT_EQ (clock.samplesPerBeat, 22050.0);
    EXPECT_DOUBLE_EQ (clock.samplesPerTick, 45.93);
    EXPECT_DOUBLE_EQ (clock.phaseIncrement, 1.0 / 88200.0);

    // A block at quarter note 1: still step 3 at its first sample, step 4 from sample 2.
    const auto positions = render (1.0, 8);
    // The first position is ppq / 4 plus one increment; with 15.998 per cycle, 0.25 + 1 / 88200
    // gives 3.99968 and 0.25 + 2 / 88200 gives 3.99986, both step 3, while 0.25 + 3 / 88200 gives
    // 4.00004, step 4.
    EXPECT_DOUBLE_EQ (positions[0], 0.25 + 1.0 / 88200.0);
    EXPECT_EQ ((int) std::floor (positions[0] * 15.998), 3);
    EXPECT_EQ ((int) std::floor (positions[1] * 15.998), 3);
    EXPECT_EQ ((int) std::floor (positions[2] * 15.998), 4);
}

TEST_F (ClockFixture, ClockIndexAndTypeSetTheStepLength)
{
    struct Case { int index, type; double quarters; };
    // Indices 9 down to 5 double the step from 1/16 to 1 quarter; type 1 divides the length by 1.5
    // and type 2 by 0.666667.
    const Case cases[] = { { 7, 0, 0.25 }, { 6, 0, 0.5 }, { 5, 0, 1.0 }, { 8, 0, 0.125 }, { 9, 0, 0.0625 },
                           { 7, 1, 0.25 / 1.5 }, { 7, 2, 0.25 / 0.666667 } };

    for (const auto& c : cases)
    {
        controls.parameterChanged ("seq_clock", (double) c.index, 0);
        controls.parameterChanged ("seq_clktype", (double) c.type, 0);
        // Steps are cut at multiples of 1 / 15.998 of the cycle, a hair longer than a sixteenth.
        EXPECT_NEAR (quartersPerStep(), c.quarters * 16.0 / 15.998, 1.5 / 22050.0) << c.index << "/" << c.type;
    }

    // Index 0: a cycle of sixteen steps lasts 128 bars.
    controls.parameterChanged ("seq_clock", 0.0, 0);
    controls.parameterChanged ("seq_clktype", 0.0, 0);
    render (0.0, 1);
    // A cycle at index 0 lasts 22050 * 4 * 128 samples, one bar times 128.
    EXPECT_DOUBLE_EQ (clock.phaseIncrement * 22050.0 * 4.0 * 128.0, 1.0);
}

TEST_F (ClockFixture, OutOfRangeClockIndexIsClamped)
{
    // Writing the fields directly and raising clockChanged makes the next render pick up the index
    // without going through parameterChanged.
    controls.clockIndex = 42;
    controls.clockChanged = true;
    render (0.0, 1);
    // Index 42 gives a cycle of 0.5 * 0.25 * 44100 * 4 = 22050 samples, one quarter, the same as
    // index 9.
    EXPECT_DOUBLE_EQ (clock.phaseIncrement, 1.0 / (0.5 * 0.25 * 44100.0 * 4.0) * 1.0);
    controls.clockIndex = -5;
    controls.clockChanged = true;
    render (0.0, 1);
    // Index -5 gives 0.5 * 4 * 128 * 44100 = 11289600 samples, 128 bars, the same as index 0.
    EXPECT_DOUBLE_EQ (clock.phaseIncrement, 1.0 / (0.5 * 4.0 * 128.0 * 44100.0));
}

TEST_F (ClockFixture, FollowsRelocationsWithoutRunningPhase)
{
    const auto at3 = render (3.0, 4);
    render (0.25, 4);
    const auto again = render (3.0, 4);
    // Positions come from the ppq given on each block, not from a running phase, so a jump away
    // and back gives identical values.
    EXPECT_EQ (at3, again);

    const auto negative = render (-1.0, 4);
    // A negative ppq gives -1 for every sample.
    for (double p : negative)
        EXPECT_EQ (p, -1.0);
}

TEST (ShuffleTable, AmountMapsToBreakPoint)
{
    ShuffleTable table;
    table.setAmount (0.5);
    // An amount of 0.5 gives a break point of exactly 1.0, while the formula that holds at 0.77
    // would give 1.05 there.
    EXPECT_EQ (table.breakPoint, 1.0);
    table.setAmount (0.77);
    // 0.77 * 1.5 + 0.3 = 1.455, the break point used below as full swing.
    EXPECT_DOUBLE_EQ (table.breakPoint, 0.77 * 1.5 + 0.3);
}

TEST (ShuffleTable, RebuildsOnlyWhenTheBreakPointChanges)
{
    ShuffleTable table;
    table.setAmountAndRebuild (0.6);
    // An entry is overwritten to see whether the next call rebuilds the table.
    const double entry = table.table[5];
    table.table.set (5, 99.0);
    table.setAmountAndRebuild (0.6);
    // The same amount leaves the poked 99 in place, so no rebuild took place; a new amount
    // rebuilds, with an entry different from the one for 0.6.
    EXPECT_EQ (table.table[5], 99.0);
    table.setAmountAndRebuild (0.65);
    EXPECT_NE (table.table[5], 99.0);
    EXPECT_NE (table.table[5], entry);
}

TEST (ShuffleTable, WarpsTheSecondStepOfEveryPair)
{
    ShuffleTable table;
    table.breakPoint = 1.0;
    table.rebuild();
    for (int i : { 0, 17, 200, 510 })
        EXPECT_NEAR (table.table[i], i / 511.0, 1e-7);

    // Full swing: the second step of every pair starts at input 1.455 / 16.
    table.breakPoint = 1.455;
    table.rebuild();
    // At 1.455 the input 1.455 / 16 lands on 1 / 16, so the second step of the first pair starts
    // late; the next pair repeats this at 2 / 16 + 1.455 / 16, and the pair boundary 2 / 16 is
    // left in place.
    EXPECT_NEAR (table.map (1.455 / 16.0), 1.0 / 16.0, 1e-3);
    EXPECT_NEAR (table.map (2.0 / 16.0 + 1.455 / 16.0), 3.0 / 16.0, 1e-3);
    EXPECT_NEAR (table.map (2.0 / 16.0), 2.0 / 16.0, 1e-3);

    table.breakPoint = 0.645;
    table.rebuild();
    // A break point below 1, 0.645, moves the second step early instead: input 0.645 / 16 maps to
    // 1 / 16.
    EXPECT_NEAR (table.map (0.645 / 16.0), 1.0 / 16.0, 1e-3);

    // Negative positions pass through map unchanged.
    EXPECT_EQ (table.map (-1.0), -1.0);
}
