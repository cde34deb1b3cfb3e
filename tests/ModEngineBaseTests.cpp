// What every modulator shares: the synced rates, the phase generator and the slew.
#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/LfoPhasor.h"
#include "engine/mod/ModSlew.h"

#include <gtest/gtest.h>

namespace
{
// The spec always has two channels; the block size defaults to 512.
juce::dsp::ProcessSpec specAt (double rate, juce::uint32 block = 512) { return { rate, block, 2 }; }
} // namespace

TEST (SyncRateTable, RatesAtTempoGiveTheirFrequencies)
{
    struct Case { int index; float bpm; float hz; const char* name; };
    // At 120 bpm a whole note is 4 beats, or 2 s, giving 0.5 Hz. Dotted values divide by 1.5, so
    // 1/4D is 2 / 1.5 ≈ 1.3333 Hz, and triplets multiply by 1.5, so 1/2T is 1.5 Hz. At 90 bpm a
    // quarter is 1.5 Hz.
    const Case cases[] = {
        { 0, 120.0f, 0.03125f, "16/1" }, { 8, 120.0f, 0.5f, "1/1" },   { 14, 120.0f, 2.0f, "1/4" },
        { 3, 120.0f, 0.1666668f, "2/1D" }, { 4, 120.0f, 0.1875f, "4/1T" }, { 26, 120.0f, 32.0f, "1/64" },
        { 13, 120.0f, 1.5f, "1/2T" },    { 14, 90.0f, 1.5f, "1/4" },     { 17, 60.0f, 2.0f, "1/8" },
        { 12, 120.0f, 1.333334f, "1/4D" },
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR (SyncRateTable::getRateHz (c.index, c.bpm), c.hz, c.hz * 1e-6f) << c.name;
        EXPECT_STREQ (SyncRateTable::getName (c.index), c.name);
    }

    // A synced rate's period in samples at 48 kHz, 120 beats per minute: a quarter note is 24000 samples.
    EXPECT_NEAR (48000.0 / SyncRateTable::getRateHz (14, 120.0f), 24000.0, 0.01);
    EXPECT_NEAR (48000.0 / SyncRateTable::getRateHz (12, 120.0f), 36000.0, 0.1);   // dotted: 1.5 x
    // At 140 bpm, index 20 lasts a quarter of a beat: 44100 × 60 / 140 / 4 samples.
    EXPECT_NEAR (44100.0 / SyncRateTable::getRateHz (20, 140.0f), 44100.0 * 60.0 / 140.0 / 4.0, 0.01);
}

TEST (SyncRateTable, NormalisedRatesSelectIndicesAndOutOfRangeIsClamped)
{
    // Values are spread over the 27 indices 0 to 26, so 0.5 × 26 gives 13. Out-of-range and NaN
    // inputs clamp, and an unknown index names the last entry.
    EXPECT_EQ (SyncRateTable::indexOfNormalisedRate (0.5f), 13);
    EXPECT_EQ (SyncRateTable::indexOfNormalisedRate (1.0f), 26);
    EXPECT_EQ (SyncRateTable::indexOfNormalisedRate (0.0f), 0);
    EXPECT_EQ (SyncRateTable::indexOfNormalisedRate (7.0f), 26);
    EXPECT_EQ (SyncRateTable::indexOfNormalisedRate (-1.0f), 0);
    EXPECT_EQ (SyncRateTable::indexOfNormalisedRate (std::nanf ("")), 0);
    EXPECT_STREQ (SyncRateTable::getName (99), "1/64");
    // 0.53 × 26 = 13.78 selects index 14, the quarter note, which is 2 Hz at 120 bpm.
    EXPECT_FLOAT_EQ (KwMod2_EngineBase<float>::getSyncedRate (0.53f, 120.0f), 2.0f);
}

TEST (LfoPhasor, AdvancesByItsFrequencyAndReportsTheWrapInItsBlock)
{
    LfoPhasor phasor;
    phasor.prepare (specAt (48000.0, 4096));
    phasor.setFrequencyNow (1.0f);

    juce::AudioBuffer<float> buffer (2, 4096);
    juce::dsp::AudioBlock<float> block (buffer);

    EXPECT_FALSE (phasor.renderPhases (block, 4096));
    // At 1 Hz and 48 kHz the phase gains 1/48000 per sample, so sample 0 holds the starting phase
    // of 0.
    EXPECT_FLOAT_EQ (buffer.getSample (0, 1), 1.0f / 48000.0f);
    EXPECT_EQ (buffer.getSample (1, 100), buffer.getSample (0, 100));   // both channels

    int wraps = 0, wrapBlock = -1;
    for (int b = 1; b < 12; ++b)
        if (phasor.renderPhases (block, 4096))
        {
            ++wraps;
            wrapBlock = b;
        }
    EXPECT_EQ (wraps, 1);
    // Twelve blocks cover 49152 samples, so the phase wraps only once.
    EXPECT_EQ (wrapBlock, 11);   // sample 48000 lies in block 11 (45056..49151)
}

TEST (LfoPhasor, OffsetSyncAndRampBehaveAsTheOwnersExpect)
{
    LfoPhasor phasor;
    phasor.prepare (specAt (48000.0));
    juce::AudioBuffer<float> buffer (1, 512);
    juce::dsp::AudioBlock<float> block (buffer);

    phasor.phase = 0.9f;
    phasor.setPhaseOffset (0.25f);
    phasor.renderPhases (block, 16);
    // 0.9 + 0.25 = 1.15 wraps to 0.15 at the first output.
    EXPECT_NEAR (buffer.getSample (0, 0), 0.15f, 1e-6f);

    phasor.synced = true;
    phasor.setFrequencyNow (0.5f);
    phasor.setBpm (120.0f);
    phasor.syncToHostPosition (3.5f);
    // 0.5 Hz at 120 bpm is 0.25 cycle per beat, so 3.5 beats gives a phase of 0.875.
    EXPECT_NEAR (phasor.phase, 0.875f, 1e-5f);

    // While the frequency ramps, the phase goes on from block to block.
    phasor.setPhaseOffset (0.0f);
    phasor.setFrequencyNow (1.0f);
    phasor.setFrequencyTarget (100.0f);
    float last = phasor.phase;
    for (int b = 0; b < 3; ++b)
    {
        phasor.renderPhases (block, 100);
        // Each block starts from the phase the previous block left, so a ramping frequency causes
        // no jump.
        EXPECT_NEAR (buffer.getSample (0, 0), last, 1e-6f);
        last = phasor.phase;
    }
}

TEST (ModSlew, UnitCoefficientsPassTheInputAndTinyStatesSnapToZero)
{
    ModSlew slew;
    // A coefficient of 1 passes the input through unchanged.
    slew.riseCoefficient = slew.fallCoefficient = 1.0f;
    juce::AudioBuffer<float> buffer (1, 4);
    for (int i = 0; i < 4; ++i)
        buffer.setSample (0, i, 0.25f * (float) i);
    juce::dsp::AudioBlock<float> block (buffer);
    slew.process (block, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (buffer.getSample (0, i), 0.25f * (float) i);

    buffer.clear();
    buffer.setSample (0, 3, 5.0e-9f);
    slew.process (block, 4);
    // An input of 5e-9 leaves the state at exactly 0 rather than a tiny remainder.
    EXPECT_EQ (slew.state[0], 0.0f);

    slew.setTimeConstant (28800.0f);
    EXPECT_FLOAT_EQ (slew.riseCoefficient, 1.0f / 28800.0f);
    slew.setTimeConstant (2.0f);
    // A time constant of 2 gives 0.1 rather than 1/2, so the coefficient is not the reciprocal for
    // small constants.
    EXPECT_FLOAT_EQ (slew.fallCoefficient, 0.1f);
}
