// The modulation sum that every sequencer engine uses for its controls.
#include "engine/seq/KwVarn2_StandInEngine.h"

#include <gtest/gtest.h>

TEST (KwSeqEngBase, SumModulationReadsSlotsSafely)
{
    KwVarn2_StandInEngine engine;
    juce::AudioBuffer<float> buffer (12, 32);
    buffer.clear();
    for (int i = 0; i < 32; ++i)
        buffer.setSample (0, i, -0.5f + 0.7f * (float) i / 31.0f);   // -0.5 .. 0.2
    buffer.setSample (11, 5, 1.0f);
    juce::dsp::AudioBlock<float> block (buffer);

    EXPECT_EQ (engine.sumModulation (block, 0, 0, 3, 1.0, 1.0), 0.0);
    EXPECT_EQ (engine.sumModulation (block, 1, 0, 3, 0.0, 1.0), 0.0);

    // Without a sample index the slot takes the channel's maximum over the block.
    EXPECT_NEAR (engine.sumModulation (block, 1, 0, -1, 1.0, 0.0), 0.2, 1e-6);
    EXPECT_NEAR (engine.sumModulation (block, 1, 0, 0, 1.0, 0.0), -0.5, 1e-6);
    EXPECT_NEAR (engine.sumModulation (block, 1, 0, 0, 0.5, 0.0), -0.5 * 0.4061, 2e-4);

    // Beyond the range the sum stops short of 1.
    EXPECT_FLOAT_EQ ((float) engine.sumModulation (block, 12, 12, 5, 1.0, 1.0), 0.999999f);
    EXPECT_FLOAT_EQ ((float) engine.sumModulation (block, 12, 12, 5, -1.0, -1.0), -0.999999f);

    // Sources outside 1..12, or sample indices past the block, read nothing outside it.
    EXPECT_EQ (engine.sumModulation (block, 13, -4, 5, 1.0, 1.0), 0.0);
    EXPECT_NEAR (engine.sumModulation (block, 1, 0, 5000, 1.0, 0.0), 0.2, 1e-6);
    EXPECT_NEAR (engine.sumModulation (block.getSubBlock (0, 8), 1, 0, -1, 1.0, 0.0), -0.5 + 0.7 * 7.0 / 31.0, 1e-6);
}
