// The main engine's step grid as a host hears it: note-on and note-off sample
// positions for several tempos, rates, clock types and shuffle amounts.
#include "SequencerTestRig.h"

#include "engine/ShuffleTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// clockIndex picks a cycle length in bars. clockType 0 is straight, 1 runs 1.5 times as fast and 2
// about two thirds as fast.
struct GridCase
{
    double bpm, sampleRate;
    int blockSize, clockIndex, clockType;
    double shuffle;
    double expectedTicksPerStep;
};

// Where steps start, from the musical grid: a cycle of sixteen steps cut at multiples
// of 1 / 15.998, optionally warped by the shuffle.
std::vector<long long> expectedStepStarts (const GridCase& c, long long totalSamples)
{
    // For example, 123 bpm at 44100 Hz with index 7 gives a one-bar cycle of 44100 * 60 / 123 * 4
    // ≈ 86048.8 samples.
    static constexpr double cycleBars[] = { 128, 64, 32, 16, 8, 4, 2, 1, 0.5, 0.25 };
    const double factor = c.clockType == 1 ? 1.5 : (c.clockType == 2 ? 0.666667 : 1.0);
    const long double cycleSamples = (long double) c.sampleRate * 60.0L / c.bpm * 4.0L * cycleBars[c.clockIndex] / factor;

    ShuffleTable table;
    juce::dsp::LookupTableTransform<double> curve ([] (double x) { return shuffleResponseCurve (x); }, 0.0, 1.0, 128);
    // Shuffle 0.5 leaves the grid straight. Any other amount goes through the response curve and
    // is scaled into 0.23 to 0.77 before the table is built.
    if (c.shuffle != 0.5)
        table.setAmountAndRebuild (curve (c.shuffle) * 0.54 + 0.23);

    std::vector<long long> starts;
    int previous = -1;
    for (long long j = 0; j < totalSamples; ++j)
    {
        // The phase is taken at the end of sample j (j + 1). Multiplying by 15.998 and clamping to
        // 15 keeps the position in steps 0 to 15. A changed step marks a start at j.
        const long double phase = (long double) (j + 1) / cycleSamples;
        double position = (double) (phase - std::floor (phase));
        if (c.shuffle != 0.5)
            position = table.map (position);
        const int step = juce::jmin ((int) std::floor (position * 15.998), 15);
        if (step != previous)
            starts.push_back (j);
        previous = step;
    }
    return starts;
}
} // namespace

TEST (MainEngineClock, NotesFallOnTheStepGridToTheSample)
{
    const GridCase cases[] = {
        { 123.0, 44100.0, 512, 7, 0, 0.5, 120 },
        { 97.5, 48000.0, 256, 6, 1, 0.5, 160 },
        { 140.0, 48000.0, 480, 8, 2, 0.5, 90 },
        { 133.0, 44100.0, 1024, 9, 0, 0.5, 30 },
        { 123.0, 44100.0, 512, 7, 0, 0.75, 120 },
        { 123.0, 44100.0, 512, 7, 0, 0.2, 120 },
        { 101.0, 96000.0, 333, 5, 0, 0.5, 480 },
    };

    for (const auto& c : cases)
    {
        SequencerTestRig rig (c.sampleRate, c.blockSize, c.bpm);
        rig.seqCtrl.parameterChanged ("seq_clock", (double) c.clockIndex, 0);
        rig.seqCtrl.parameterChanged ("seq_clktype", (double) c.clockType, 0);
        rig.seqCtrl.parameterChanged ("seq_shuffle", c.shuffle, 0);

        // Eight quarter notes: two bars at four beats a bar.
        const long long total = (long long) (c.sampleRate * 60.0 / c.bpm * 8.0);
        const auto events = rig.runSamples (total);
        const auto expectedOns = expectedStepStarts (c, total);
        const juce::String where = juce::String (c.bpm) + " bpm, index " + juce::String (c.clockIndex)
                                   + ", type " + juce::String (c.clockType) + ", shuffle " + juce::String (c.shuffle);

        ASSERT_GE (expectedOns.size(), 8u) << where;
        EXPECT_EQ (SequencerTestRig::noteOnPositions (events), expectedOns) << where;

        // Each note is its step's ticks at the gate (0.5) long, less six samples.
        const double samplesPerTick = std::floor (c.sampleRate * 60.0 / c.bpm / 480.0 * 99.999999) * 0.01;
        const auto length = (long long) (samplesPerTick * c.expectedTicksPerStep * 0.5);
        std::vector<long long> expectedOffs, offs;
        for (auto on : expectedOns)
            if (on + length - 6 < total)
                expectedOffs.push_back (on + length - 6);
        for (const auto& e : events)
            if (e.isNoteOff())
                offs.push_back (e.position);
        EXPECT_EQ (offs, expectedOffs) << where;

        ASSERT_FALSE (rig.currentEngine().calls.empty());
        EXPECT_EQ (rig.currentEngine().calls.back().ticksPerStep, c.expectedTicksPerStep) << where;
        EXPECT_DOUBLE_EQ (rig.currentEngine().calls.back().samplesPerTick, samplesPerTick) << where;
    }
}

TEST (MainEngineClock, NotesAreNumberedAcrossBlocksAndWrapAfter4097)
{
    SequencerTestRig rig;
    rig.seqCtrl.parameterChanged ("seq_clock", 9.0, 0);
    rig.runBlock();
    EXPECT_EQ (rig.engine->getNoteOutput().noteCounter, 1);
    rig.runBlock();
    EXPECT_EQ (rig.engine->getNoteOutput().noteCounter, 2);   // the empty record is numbered too

    // The counter goes up once per block, reaches 4097 and then returns to 0.
    for (int i = 0; i < 4095; ++i)
        rig.runBlock();
    EXPECT_EQ (rig.engine->getNoteOutput().noteCounter, 4097);
    rig.runBlock();
    EXPECT_EQ (rig.engine->getNoteOutput().noteCounter, 0);
}

TEST (MainEngineClock, HostStartSyncCatchesThePatternUp)
{
    SequencerTestRig rig;
    rig.seqCtrl.parameterChanged ("seq_clkstrthostsync", 1.0, 0);
    rig.playHead.playing = false;
    rig.runBlock();
    rig.playHead.playing = true;
    // With host start sync on, every engine call in the starting block is given step 5, and the
    // counter continues at 6 afterwards.
    rig.startPpq = 1.3;   // step 5
    rig.runBlock();

    const auto& calls = rig.currentEngine().calls;
    ASSERT_EQ (calls.size(), 6u);
    for (const auto& call : calls)
        EXPECT_EQ (call.stepIndex, 5);
    EXPECT_EQ (calls.back().stepCounter, 5);
    EXPECT_EQ (rig.engine->getStepCounter(), 6);

    // Once per start only.
    rig.runBlock();
    // The next block adds a single call, so the catch-up happens once per start only.
    EXPECT_EQ (calls.size(), 7u);
}

TEST (MainEngineClock, StartsAfterAStopWithAFreshPattern)
{
    SequencerTestRig rig;
    rig.runSamples (20000);
    const int resetsBefore = rig.currentEngine().resets;

    // A stop followed by a start resets the engine once and restarts the step counter at 1.
    rig.playHead.playing = false;
    rig.runBlock();
    rig.playHead.playing = true;
    rig.runBlock();

    EXPECT_EQ (rig.currentEngine().resets, resetsBefore + 1);
    EXPECT_EQ (rig.engine->getStepCounter(), 1);
}

TEST (MainEngineClock, BeatAlignedHostsWaitForABarThenForABeat)
{
    SequencerTestRig rig;
    // From 2.5 quarter notes the next bar lies at 4.0, 1.5 quarters on. The first run ends 1024
    // samples short of it with no notes, and the next 4096 samples contain the start.
    rig.engine->beatAlignedStart = true;
    rig.startPpq = 2.5;

    // First start: stopped blocks until a multiple of four quarter notes.
    const auto untilBar = rig.runSamples ((long long) (1.5 * rig.samplesPerQuarter()) - 1024);
    EXPECT_TRUE (SequencerTestRig::noteOnPositions (untilBar).empty());
    const auto afterBar = rig.runSamples (4096);
    ASSERT_FALSE (SequencerTestRig::noteOnPositions (afterBar).empty());

    // A later start waits for the next beat only.
    rig.playHead.playing = false;
    rig.runBlock();
    rig.playHead.playing = true;
    rig.startPpq = 5.5;
    rig.transportSamples = 0;
    const auto beforeBeat = rig.runSamples (10240);
    EXPECT_TRUE (SequencerTestRig::noteOnPositions (beforeBeat).empty());
    const auto afterBeat = rig.runSamples (2048);
    EXPECT_FALSE (SequencerTestRig::noteOnPositions (afterBeat).empty());
}
