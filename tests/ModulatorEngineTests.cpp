// The five modulator kinds rendered over blocks against a fake transport.
#include "ModulatorEngineRig.h"

#include "engine/mod/KwMod_LfoEngine.h"
#include "engine/mod/KwMod_MpeEngine.h"
#include "engine/mod/KwMod_ProbLfoEngine.h"
#include "engine/mod/KwMod_SahEngine.h"
#include "engine/mod/KwMod_StepLfoEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace
{
using LfoRig = ModulatorEngineRig<KwMod_LfoEngine<float>, ModLfoData>;
using SahRig = ModulatorEngineRig<KwMod_SahEngine<float>, ModSahData>;
using ProbRig = ModulatorEngineRig<KwMod_ProbLfoEngine<float>, ModProbLfoData>;
using StepRig = ModulatorEngineRig<KwMod_StepLfoEngine<float>, ModStepLfoData>;
using MpeRig = ModulatorEngineRig<KwMod_MpeEngine<float>, ModMpeData>;

constexpr int rampWave = 2;   // the ramp up in the LFO's and probability LFO's wave lists

// Lists the indices where a sample differs from the one before, so each held value after the first
// counts once; sample 0 is never listed.
std::vector<int> changePositions (const std::vector<float>& samples)
{
    std::vector<int> positions;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i] != samples[i - 1])
            positions.push_back ((int) i);
    return positions;
}

// Weights the ramp slot 1 and every other slot 0, through unit 1's ids, so the probability LFO
// always draws the ramp.
void onlyRampSlot (ModProbLfoData& record)
{
    for (int i = 0; i < ModProbLfoData::numWaves; ++i)
        record.parameterChanged ("mod1_plfo_wp" + juce::String (i + 1), i == rampWave ? 1.0f : 0.0f);
}
} // namespace

//==============================================================================
TEST (LfoEngine, FreeRatesAreExponentialAndSyncedRatesFollowTheTempo)
{
    // Free rates run from 0.01 Hz at 0 to 20 Hz at 1, so 0.5 gives the geometric mean √(0.01 × 20)
    // ≈ 0.4472136 Hz. Synced at 120 bpm, 0.53 gives 2 Hz and 0.5 gives 1.5 Hz, each times 1.0001.
    struct Case { float rate; bool sync; float hz; };
    const Case cases[] = { { 0.5f, false, 0.4472136f }, { 0.0f, false, 0.01f }, { 1.0f, false, 20.0f },
                           { 0.53f, true, 2.0f * 1.0001f }, { 0.5f, true, 1.5f * 1.0001f } };
    for (const auto& c : cases)
    {
        LfoRig rig;
        rig.record.rate = c.rate;
        rig.record.sync = c.sync;
        rig.render();
        // The rate is read on render, so the target frequency is checked after one block; the
        // tolerance is relative.
        EXPECT_NEAR (rig.engine.getPhasor().getTargetFrequency(), c.hz, c.hz * 1e-5f) << c.rate << " " << c.sync;
    }
}

TEST (LfoEngine, SyncedBlocksStartAtThePhaseOfTheHostPosition)
{
    LfoRig rig;
    rig.record.wave = rampWave;
    rig.record.sync = true;
    rig.record.rate = 0.53f;   // "1/4": one cycle per quarter note
    rig.render();

    // Positions are in quarter notes of 24000 samples at 120 bpm; setting samples jumps the
    // transport there.
    for (double position : { 0.25, 1.6, 7.9 })
    {
        rig.samples = (long long) std::llround (position * 24000.0);
        const auto block = rig.render();
        // The ramp's first sample is the host phase: at 1.6 quarters, 1.6 × 1.0001 = 1.60016,
        // giving 0.60016. The published phase is the block's end, 512 / 24000 × 1.0001 ≈ 0.0213
        // further on.
        const double expected = std::fmod (position * 1.0001, 1.0);
        EXPECT_NEAR (block[0], expected, 1e-4) << position;
        EXPECT_NEAR (rig.record.displayPhase.load(), std::fmod (expected + 512.0 / 24000.0 * 1.0001, 1.0), 1e-4);
    }
}

TEST (LfoEngine, ShapingWidthAndOffsetActInTheirOrder)
{
    LfoRig plain;
    plain.record.wave = rampWave;
    plain.record.rate = 1.0f;   // 20 Hz: a cycle every 2400 samples

    struct Variant { const char* name; std::function<void (ModLfoData&)> set; std::function<float (float)> expected; float tolerance; };
    // Each variant is compared with an unshaped ramp s rendered alongside. Invert comes before
    // square, giving (1 − s)². Width scales about 0.5: s × 0.5 + 0.25 at 0.5, a constant 0.5 at 0.
    // Offset adds ±1 and the result is clamped to [0, 1], so s = 0.3 with offset −1 gives 0.
    const Variant variants[] = {
        { "invert+square", [] (ModLfoData& r) { r.invert = true; r.square = true; }, [] (float s) { return (1 - s) * (1 - s); }, 1e-6f },
        { "saturate", [] (ModLfoData& r) { r.saturate = true; }, [] (float s) { return std::tanh (2 * s); }, 1e-3f },
        { "width 0", [] (ModLfoData& r) { r.width = 0.0f; }, [] (float) { return 0.5f; }, 0.0f },
        { "width 0.5", [] (ModLfoData& r) { r.width = 0.5f; }, [] (float s) { return s * 0.5f + 0.25f; }, 1e-6f },
        { "offset +1", [] (ModLfoData& r) { r.parameterChanged ("mod1_lfo_offst", 1.0f); }, [] (float s) { return std::min (1.0f, s + 1.0f); }, 0.0f },
        { "offset -1", [] (ModLfoData& r) { r.parameterChanged ("mod1_lfo_offst", 0.0f); }, [] (float s) { return std::max (0.0f, s - 1.0f); }, 0.0f },
    };

    for (const auto& v : variants)
    {
        LfoRig shaped;
        shaped.record.wave = rampWave;
        shaped.record.rate = 1.0f;
        v.set (shaped.record);
        LfoRig reference;
        reference.record.wave = rampWave;
        reference.record.rate = 1.0f;

        // 4800 samples are two cycles at 20 Hz; every seventh sample is compared.
        const auto s = reference.renderSamples (4800);
        const auto out = shaped.renderSamples (4800);
        for (size_t i = 0; i < s.size(); i += 7)
            ASSERT_NEAR (out[i], v.expected (s[i]), v.tolerance) << v.name << " at " << i;
    }
}

TEST (LfoEngine, PhaseOffsetJitterAndSmoothing)
{
    LfoRig rig;
    rig.record.phase = 1.0f;
    rig.render();
    // A phase of 1 becomes an offset of 0.9999.
    EXPECT_FLOAT_EQ (rig.engine.getPhasor().phaseOffset, 0.9999f);

    rig.record.jitter = 1.0f;
    rig.render();
    EXPECT_FLOAT_EQ (rig.engine.getJitterRate(), 100.0f);
    EXPECT_NEAR (rig.engine.getJitterAmount(), 0.66666f, 1e-5f);
    rig.record.jitter = 0.5f;
    rig.render();
    // At jitter 0.5, both rate and amount are about 0.177 of their values at 1 (17.68 / 100 and
    // 0.11785 / 0.66666).
    EXPECT_NEAR (rig.engine.getJitterRate(), 17.6777f, 1e-3f);
    EXPECT_NEAR (rig.engine.getJitterAmount(), 0.11785f, 1e-4f);

    // Same seed, same jitter; and jitter moves the wave.
    LfoRig a, b, clean;
    // Three rigs run the same ramp at width 0.5. a and b jitter at 0.8 from seed 42 and must match
    // sample for sample, while clean must differ from a by more than 0.05 somewhere in one second.
    for (auto* r : { &a, &b, &clean })
    {
        r->record.wave = rampWave;
        r->record.width = 0.5f;
    }
    a.record.jitter = b.record.jitter = 0.8f;
    a.engine.getJitterRandom().setSeed (42);
    b.engine.getJitterRandom().setSeed (42);
    const auto outA = a.renderSamples (48000), outB = b.renderSamples (48000), outClean = clean.renderSamples (48000);
    EXPECT_EQ (outA, outB);
    double difference = 0.0;
    for (size_t i = 0; i < outA.size(); ++i)
        difference = std::max (difference, (double) std::abs (outA[i] - outClean[i]));
    EXPECT_GT (difference, 0.05);

    // Smooth 1 at 48 kHz: a time constant of 28800 samples.
    LfoRig smooth;
    // At 0.01 Hz with phase 0.9, the stepped wave sits at 1. The smoother starts from 0 and covers
    // 1/28800 of the distance on the first sample.
    smooth.record.wave = 7;   // four steps: 1 in the last quarter
    smooth.record.rate = 0.0f;
    smooth.record.phase = 0.9f;
    smooth.record.smooth = 1.0f;
    const auto first = smooth.render();
    EXPECT_NEAR (first[0], 1.0f / 28800.0f, 1e-8f);
}

//==============================================================================
TEST (SahEngine, ClockRatesAndANewRandomValueAtEveryTick)
{
    SahRig rig;
    rig.record.clockRate = 1.0f;   // 299 Hz
    // Clock rate 1 gives 299 Hz, so one second should show about 299 changes of the held value,
    // within 2. Every drawn value lies in [0, 1).
    const auto out = rig.renderSamples (48000);
    EXPECT_NEAR (rig.engine.getClockPhasor().getTargetFrequency(), 299.0f, 1e-3f);

    const auto changes = changePositions (out);
    EXPECT_NEAR ((double) changes.size(), 299.0, 2.0);
    for (float v : out)
        ASSERT_TRUE (v >= 0.0f && v < 1.0f);

    SahRig half;
    half.render();
    // This rig keeps the record's default clock rate, which gives 1.7291616 Hz.
    EXPECT_NEAR (half.engine.getClockPhasor().getTargetFrequency(), 1.7291616f, 1e-4f);
}

TEST (SahEngine, TheHeldValueChangesAtTheSampleWhereTheClockWraps)
{
    SahRig rig;
    rig.record.clockRate = 0.5f;   // 1.729 Hz
    const auto out = rig.renderSamples (100000);
    // One clock period in samples is about 27759 at 1.729 Hz. 100000 samples hold three periods,
    // and the k-th change must fall within 1.5 samples of k periods.
    const double period = 48000.0 / rig.engine.getClockPhasor().getTargetFrequency();

    const auto changes = changePositions (out);
    ASSERT_GE (changes.size(), 3u);
    for (size_t k = 1; k <= 3; ++k)
        EXPECT_NEAR ((double) changes[k - 1], period * (double) k, 1.5) << k;
}

TEST (SahEngine, DisplayReadsTwoSamplesOfEachBlockAndSmoothingSlows)
{
    SahRig rig;
    rig.record.clockRate = 1.0f;
    auto block = rig.render();
    // The display takes samples 0 and 256 of each block, checked on two blocks in a row.
    EXPECT_EQ (rig.record.displayValues[0].load(), block[0]);
    EXPECT_EQ (rig.record.displayValues[1].load(), block[256]);
    block = rig.render();
    EXPECT_EQ (rig.record.displayValues[0].load(), block[0]);
    EXPECT_EQ (rig.record.displayValues[1].load(), block[256]);

    SahRig smooth;
    smooth.record.smooth = 1.0f;
    smooth.record.sourceWave = 4;
    const auto first = smooth.render();
    // The bound 512 / 28800 is 512 first-sample steps of a smoother with a 28800-sample time
    // constant moving from 0 towards 1.
    EXPECT_LT (first[511], 512.0f / 28800.0f);
}

//==============================================================================
TEST (ProbLfoEngine, ARandomSlotHoldsOneValuePerCycle)
{
    ProbRig rig;
    for (int i = 0; i < ModProbLfoData::numWaves; ++i)
        rig.record.parameterChanged ("mod1_plfo_wp" + juce::String (i + 1), i == 7 ? 1.0f : 0.0f);
    rig.record.rate = 1.0f;   // 20 Hz

    const auto out = rig.renderSamples (48000);
    const auto changes = changePositions (out);
    // 20 Hz over one second gives about 20 changes, within 2.
    EXPECT_NEAR ((double) changes.size(), 20.0, 2.0);
    for (float v : out)
        ASSERT_TRUE (v >= 0.0f && v < 1.0f);
}

TEST (ProbLfoEngine, ANewCycleStartsAtTheSampleOfTheWrap)
{
    ProbRig rig;
    onlyRampSlot (rig.record);
    rig.record.rate = 1.0f;
    // The first block starts the cycles, so the ramp measured next runs without a start-up.
    rig.render();   // the first block starts the first cycles

    const auto out = rig.renderSamples (24000);
    // The ramp rises 20 / 48000 ≈ 0.000417 per sample.
    const float step = 20.0f / 48000.0f;
    int drops = 0;
    for (size_t i = 1; i < out.size(); ++i)
    {
        const float d = out[i] - out[i - 1];
        if (d < 0.0f)
        {
            ++drops;
            // At each drop, the previous sample lies within 2.5 increments of 1 and the new one
            // within 1.5 increments of 0: the new cycle starts on the wrap sample.
            ASSERT_GT (out[i - 1], 1.0f - 2.5f * step) << i;
            ASSERT_LT (out[i], 1.5f * step) << i;
        }
        else
        {
            // (Phases are summed sample by sample but a block's end phase is one product,
            // which leaves a rounding step of a few percent of an increment at block starts.)
            ASSERT_NEAR (d, step, step * 0.1f) << i;
        }
    }
    // 24000 samples at 20 Hz are ten cycles, so there are ten drops.
    EXPECT_EQ (drops, 10);
}

TEST (ProbLfoEngine, RateRangesSyncAndShaping)
{
    ProbRig ranged;
    ranged.record.parameterChanged ("mod1_plfo_raterngonoff", 1.0f);
    ranged.record.parameterChanged ("mod1_plfo_raterngmin", 0.5f);
    ranged.record.parameterChanged ("mod1_plfo_raterngmax", 0.5f);
    ranged.render();
    // With the range on and minimum and maximum both at 0.5, the rate is 10.005 Hz.
    EXPECT_NEAR (ranged.engine.getPhasor().getTargetFrequency(), 10.005f, 1e-4f);

    ProbRig plain;
    plain.render();
    // The defaults match the LFO at rate 0.5: 0.4472136 Hz free and 1.5 × 1.0001 Hz synced.
    EXPECT_NEAR (plain.engine.getPhasor().getTargetFrequency(), 0.4472136f, 1e-5f);

    ProbRig synced;
    synced.record.parameterChanged ("mod1_plfo_sync", 1.0f);
    synced.render();
    EXPECT_NEAR (synced.engine.getPhasor().getTargetFrequency(), 1.5f * 1.0001f, 1e-5f);

    ProbRig shaped, reference;
    for (auto* r : { &shaped, &reference })
    {
        onlyRampSlot (r->record);
        r->record.rate = 1.0f;
    }
    shaped.record.parameterChanged ("mod1_plfo_phinv", 1.0f);
    shaped.record.parameterChanged ("mod1_plfo_sat", 1.0f);
    shaped.record.parameterChanged ("mod1_plfo_squ", 1.0f);
    const auto w = reference.renderSamples (4800), out = shaped.renderSamples (4800);
    for (size_t i = 0; i < w.size(); i += 5)
        ASSERT_NEAR (out[i], std::tanh (2.0f * (1.0f - w[i]) * (1.0f - w[i])), 1e-3f) << i;
}

TEST (ProbLfoEngine, ThePublishedPeakDiffersEveryBlock)
{
    ProbRig rig;
    for (int i = 0; i < ModProbLfoData::numWaves; ++i)
        rig.record.parameterChanged ("mod1_plfo_wp" + juce::String (i + 1), i == 7 ? 1.0f : 0.0f);
    rig.record.rate = 0.0f;
    // Slot 7 at the slowest rate holds one value across these blocks. The published peak still
    // lies in [block[0], block[0] + 1e-6) and differs from one block to the next.
    rig.render();
    const auto block = rig.render();
    const double first = rig.record.displayOutput.load();
    rig.render();
    const double second = rig.record.displayOutput.load();
    EXPECT_NE (first, second);
    for (double v : { first, second })
    {
        EXPECT_GE (v, (double) block[0]);
        EXPECT_LT (v, (double) block[0] + 1.0e-6);
    }
}

//==============================================================================
TEST (StepLfoEngine, SpeedsSetTheStepAndCycleRates)
{
    StepRig rig;
    rig.render();
    // The defaults are 2 steps a second and a cycle phasor at 0.125 Hz (2 / 16), so one cycle
    // covers 16 steps.
    EXPECT_FLOAT_EQ (rig.engine.getBaseStepRate(), 2.0f);
    EXPECT_DOUBLE_EQ (rig.engine.getCyclePhasor().getTargetFrequency(), 0.125);

    rig.record.parameterChanged ("mod1_slfo_spd", 0.0f);
    rig.render();
    // Speed 0 raises the base rate to 16 steps a second.
    EXPECT_FLOAT_EQ (rig.engine.getBaseStepRate(), 16.0f);

    // Rate mode 0, step rate index 1 (1/64) at 120 bpm: 32 Hz.
    rig.record.parameterChanged ("mod1_slfo_m1_r1", 1.0f);
    rig.render();
    EXPECT_FLOAT_EQ (rig.record.stepRateHz[0].load(), 32.0f);
}

TEST (StepLfoEngine, StartAndSizeLoopPartOfTheRowAndEachStepPlaysItsLevel)
{
    StepRig rig;
    for (int s = 0; s < 16; ++s)
    {
        rig.record.parameterChanged ("mod1_slfo_w" + juce::String (s + 1), 12.0f);
        rig.record.parameterChanged ("mod1_slfo_vl" + juce::String (s + 1), (float) (s + 1) / 16.0f);
    }
    // Step 4 (index 3) is switched off. Start 14 with size 3 loops four steps, 14, 15, 0 and 1,
    // wrapping past the end of the row.
    rig.record.parameterChanged ("mod1_slfo_on4", 0.0f);
    rig.record.parameterChanged ("mod1_slfo_start", 14.0f);
    rig.record.parameterChanged ("mod1_slfo_size", 3.0f);

    std::vector<int> played;
    // 377 blocks are 193024 samples, about 4.02 s. At 2 steps a second that is just over 8 steps,
    // so nine entries.
    for (int b = 0; b < 8 * 24000 / 512 + 2; ++b)
    {
        const auto block = rig.render();
        const int step = rig.record.displayStep.load();
        if (played.empty() || played.back() != step)
            played.push_back (step);
        // Away from the change, the block holds the playing step's level.
        EXPECT_FLOAT_EQ (block[511], (float) (step + 1) / 16.0f) << b;
    }
    EXPECT_EQ (played, (std::vector<int> { 14, 15, 0, 1, 14, 15, 0, 1, 14 }));

    // A step that is off plays 0.
    rig.record.parameterChanged ("mod1_slfo_start", 3.0f);
    // Start 3 with size 0 holds step index 3, which is off.
    rig.record.parameterChanged ("mod1_slfo_size", 0.0f);
    for (int b = 0; b < 50; ++b)
        rig.render();
    EXPECT_EQ (rig.record.displayStep.load(), 3);
    EXPECT_EQ (rig.render()[100], 0.0f);
}

TEST (StepLfoEngine, RateModeOneScalesTheStepPhaseAndAStoppedTransportWritesNothing)
{
    StepRig rig;
    rig.record.parameterChanged ("mod1_slfo_stepratemode", 1.0f);
    for (int s = 0; s < 16; ++s)
        rig.record.parameterChanged ("mod1_slfo_m2_r" + juce::String (s + 1), 1.0f);
    for (int b = 0; b < 4; ++b)
        rig.render();
    // Rate mode 1 with every mode-2 rate at 1 gives a 40 Hz step phasor.
    EXPECT_NEAR (rig.engine.getStepPhasor().getTargetFrequency(), 40.0, 1e-4);

    juce::FloatVectorOperations::fill (rig.output.getWritePointer (0), 0.123f, 512);
    // The channel is prefilled with 0.123; a render with the transport stopped must leave every
    // sample at that value.
    const auto untouched = rig.render (512, -1, false, false);
    for (float v : untouched)
        ASSERT_EQ (v, 0.123f);
}

TEST (StepLfoEngine, AHostLoopJumpRestartsTheCycleCount)
{
    StepRig rig;
    rig.record.parameterChanged ("mod1_slfo_spd", 0.0f);   // 16 steps per second: many cycles
    rig.renderSamples (48000 * 3);
    EXPECT_GT (rig.engine.getCycleCount(), 0);

    rig.samples = 0;
    // Resetting samples to 0 with a loop end at sample 100 makes a host loop jump, and the cycle
    // count restarts.
    rig.render (512, 100, false);
    EXPECT_EQ (rig.engine.getCycleCount(), 0);

    // Near a step boundary the step's wave restarts ten samples before the jump.
    StepRig ramp;
    for (int s = 1; s <= 16; ++s)
    {
        ramp.record.parameterChanged ("mod1_slfo_w" + juce::String (s), 4.0f);   // ramp up
        ramp.record.parameterChanged ("mod1_slfo_vl" + juce::String (s), 1.0f);
    }
    ramp.renderSamples (48000);
    ramp.samples = 0;
    // After one second of ramps at level 1, the jump block restarts the step's wave at sample 90,
    // ten before the loop end at 100. So sample 90 is 0 while samples 89 and 91 are not.
    const auto block = ramp.render (512, 100, false);
    EXPECT_GT (block[89], 0.0f);
    EXPECT_EQ (block[90], 0.0f);
    EXPECT_GT (block[91], 0.0f);
}

//==============================================================================
TEST (MpeEngine, ALinearTablePlaysAsASawtoothAtItsRate)
{
    MpeRig rig;
    std::vector<float> ramp (ModMpeData::tableSize);
    for (int k = 0; k < ModMpeData::tableSize; ++k)
        ramp[(size_t) k] = (float) k / 1023.0f;
    rig.record.setTable (ramp.data(), (int) ramp.size());
    rig.record.freeRate = 1.0f;   // 10 Hz

    // The table and rate are taken on the first render, so the measured run starts 512 samples in,
    // as the phase formula assumes.
    rig.render();   // takes the table and the rate
    const auto out = rig.renderSamples (9600);
    const double increment = 10.0 / 48000.0;
    for (size_t i = 0; i < out.size(); i += 3)
    {
        const double phase = std::fmod ((512.0 + (double) i) * increment, 1.0);
        // Phases within 0.001 of a wrap are skipped, where the output passes from the table's end
        // back to its start.
        if (phase > 0.001 && phase < 0.999)
        {
            ASSERT_NEAR (out[i], phase, 2e-3) << i;
        }
    }
}

TEST (MpeEngine, SyncedSpeedsMapToTheRateTableBackwards)
{
    struct Case { float syncRate; float hz; };
    // Higher sync indices give slower rates: 0 is 32 Hz, 12 is 2 Hz and 26 is 0.03125 Hz; 27 and
    // 400 give the same as 26.
    for (const auto& c : { Case { 12.0f, 2.0f }, Case { 0.0f, 32.0f }, Case { 26.0f, 0.03125f }, Case { 27.0f, 0.03125f },
                           Case { 400.0f, 0.03125f } })
    {
        MpeRig rig;
        rig.record.sync = true;
        rig.record.syncRate = c.syncRate;
        rig.render();
        EXPECT_NEAR (rig.engine.getPhasor().getTargetFrequency(), c.hz, c.hz * 1e-5f) << c.syncRate;
    }
}

TEST (MpeEngine, ATableHandedOverWhileAWriterHoldsTheLockWaitsForTheNextBlock)
{
    MpeRig rig;
    const std::vector<float> ones (ModMpeData::tableSize, 1.0f);
    rig.record.setTable (ones.data(), (int) ones.size());

    std::atomic<bool> locked { false }, release { false };
    // The writer thread holds the record's lock until release is set; the main thread waits until
    // the writer has it.
    std::thread writer ([&]
    {
        const juce::ScopedLock sl (rig.record.lock);
        locked = true;
        while (! release.load())
            std::this_thread::yield();
    });
    while (! locked.load())
        std::this_thread::yield();

    EXPECT_EQ (rig.render()[10], 0.0f);          // the audio thread did not wait
    EXPECT_TRUE (rig.record.tableReady.load());  // and did not lose the table
    release = true;
    writer.join();

    // Once the lock is free, the next block takes the table, plays 1.0 and clears tableReady.
    EXPECT_EQ (rig.render()[10], 1.0f);
    EXPECT_FALSE (rig.record.tableReady.load());
}

TEST (MpeEngine, PositionIsPublishedEveryThousandSamples)
{
    MpeRig rig;
    std::vector<int> publishedBlocks;
    double last = -1.0;
    for (int b = 0; b < 8; ++b)
    {
        rig.render();
        if (rig.record.displayPosition.load() != last)
            publishedBlocks.push_back (b);
        last = rig.record.displayPosition.load();
    }
    // Publishing happens on blocks 0, 2, 4 and 6. After block 0, two 512-sample blocks (1024) pass
    // the 1000-sample interval; one block (512) does not.
    EXPECT_EQ (publishedBlocks, (std::vector<int> { 0, 2, 4, 6 }));
}

TEST (ModMpeData, TableTextsWithNonFiniteOrLargeValuesLoadCleaned)
{
    juce::MemoryBlock bytes;
    // NaN, 1.5, −2, 0.25 and infinity are stored as raw floats and base64-encoded as a table text.
    // Non-finite and negative entries load as 0, 1.5 loads as 1, and entries beyond the text load
    // as 0, while the table keeps its full size.
    const float entries[] = { std::nanf (""), 1.5f, -2.0f, 0.25f, INFINITY };
    bytes.append (entries, sizeof (entries));

    ModMpeData record;
    ASSERT_TRUE (record.setTableFromString (bytes.toBase64Encoding()));
    ASSERT_EQ (record.engineTable.size(), ModMpeData::tableSize);
    EXPECT_EQ (record.engineTable[0], 0.0f);
    EXPECT_EQ (record.engineTable[1], 1.0f);
    EXPECT_EQ (record.engineTable[2], 0.0f);
    EXPECT_EQ (record.engineTable[3], 0.25f);
    EXPECT_EQ (record.engineTable[4], 0.0f);
    EXPECT_EQ (record.engineTable[5], 0.0f);   // beyond the short text
}

TEST (SyncedModulators, FollowAHostTempoChange)
{
    SahRig sah;
    sah.record.clockSync = true;
    sah.record.clockRate = 0.53f;   // "1/4"
    sah.render();
    EXPECT_NEAR (sah.engine.getClockPhasor().getTargetFrequency(), 2.0f * 1.0001f, 1e-4f);
    // A new tempo reaches the synced clock on the next render: half the tempo gives half the rate.
    sah.engine.setBpm (60.0f);
    sah.render();
    EXPECT_NEAR (sah.engine.getClockPhasor().getTargetFrequency(), 1.0f * 1.0001f, 1e-4f);

    ProbRig prob;
    prob.record.parameterChanged ("mod1_plfo_sync", 1.0f);
    prob.render();
    // For the probability LFO, setBpm updates the target at once with no render: 1.5 × 1.0001 at
    // 120 bpm becomes 0.75 × 1.0001.
    prob.engine.setBpm (60.0f);
    EXPECT_NEAR (prob.engine.getPhasor().getTargetFrequency(), 0.75f * 1.0001f, 1e-4f);
}

TEST (ProbLfoEngine, EveryCycleOfALongBlockDrawsItsOwnValue)
{
    ProbRig rig (48000.0, 8192);
    for (int i = 0; i < ModProbLfoData::numWaves; ++i)
        rig.record.parameterChanged ("mod1_plfo_wp" + juce::String (i + 1), i == 7 ? 1.0f : 0.0f);
    rig.record.rate = 1.0f;   // 20 Hz: 2400 samples a cycle, more than three per block

    rig.render();
    const auto out = rig.renderSamples (48000);
    const auto changes = changePositions (out);
    // Each cycle inside an 8192-sample block draws its own value, so one second shows about 20
    // changes, 2400 samples apart.
    EXPECT_NEAR ((double) changes.size(), 20.0, 1.0);
    for (size_t k = 1; k < changes.size(); ++k)
        EXPECT_NEAR ((double) (changes[k] - changes[k - 1]), 2400.0, 2.0);
}

TEST (ProbLfoEngine, DrawsOnlyWeightedSlotsAndRepeatsWithTheSameSeed)
{
    // Slots 2 and 5 share the weight. The cycle random is seeded before rendering, and the wave in
    // use is recorded after each of the 200 blocks.
    auto run = [] (juce::int64 seed, std::vector<int>& waves)
    {
        ProbRig rig;
        for (int i = 0; i < ModProbLfoData::numWaves; ++i)
            rig.record.parameterChanged ("mod1_plfo_wp" + juce::String (i + 1), i == 2 || i == 5 ? 0.5f : 0.0f);
        rig.record.rate = 1.0f;
        rig.engine.getCycleRandom().setSeed (seed);
        std::vector<float> out;
        for (int b = 0; b < 200; ++b)
        {
            const auto block = rig.render();
            out.insert (out.end(), block.begin(), block.end());
            waves.push_back (rig.engine.getCurrentWave());
        }
        return out;
    };

    std::vector<int> wavesA, wavesB, wavesC;
    const auto a = run (7, wavesA), b = run (7, wavesB), c = run (8, wavesC);
    EXPECT_EQ (a, b);
    EXPECT_EQ (wavesA, wavesB);
    // A different seed picks a different wave sequence. Only the weighted slots appear, each at
    // least once, and together they account for all 200 blocks.
    EXPECT_NE (wavesA, wavesC);
    EXPECT_NE (std::count (wavesA.begin(), wavesA.end(), 2), 0);
    EXPECT_NE (std::count (wavesA.begin(), wavesA.end(), 5), 0);
    EXPECT_EQ (std::count (wavesA.begin(), wavesA.end(), 2) + std::count (wavesA.begin(), wavesA.end(), 5), 200);
}
