// The snapshot chainer's record: its parameter IDs, stores and clamped readings.
#include "engine/SnapshotChainerData.h"

#include <gtest/gtest.h>

TEST (SnapshotChainerData, StoresItsTwentyParameters)
{
    SnapshotChainerData data;
    // Before buildParameterIds no name is known, so parameterChanged turns down even a real one
    // and returns false.
    EXPECT_FALSE (data.parameterChanged ("snapshot_chainer_onoff", 1.0f));

    data.buildParameterIds();
    ASSERT_EQ (data.getParameterIds().size(), 20);
    EXPECT_EQ (data.getParameterIds()[3], "snapshot_chainer_step1");
    EXPECT_EQ (data.getParameterIds()[19], "snapshot_snapmidi");

    // A write of 0.5 reads as off and 0.6 as on.
    EXPECT_TRUE (data.parameterChanged ("snapshot_chainer_onoff", 0.5f));
    EXPECT_FALSE (data.on.load());
    data.parameterChanged ("snapshot_chainer_onoff", 0.6f);
    EXPECT_TRUE (data.on.load());

    // A size of 2.7 is stored as 2: the value is cut, not rounded.
    data.parameterChanged ("snapshot_chainer_size", 2.7f);
    EXPECT_EQ (data.size.load(), 2);
    // The increment reads 4 doubled once per index, so index 4 gives 64 and index 0 gives 4.
    data.parameterChanged ("snapshot_chainer_stepinc", 4.0f);
    EXPECT_EQ (data.getStepsPerChainStep(), 64);
    data.parameterChanged ("snapshot_chainer_stepinc", 0.0f);
    EXPECT_EQ (data.getStepsPerChainStep(), 4);

    // The steps take step % 12, so step 1 stores 1 and step 16 stores 4.
    for (int step = 1; step <= 16; ++step)
        data.parameterChanged ("snapshot_chainer_step" + juce::String (step), (float) (step % 12));
    EXPECT_EQ (data.steps[0].load(), 1);
    EXPECT_EQ (data.steps[15].load(), 4);

    data.parameterChanged ("snapshot_snapmidi", 1.0f);
    EXPECT_TRUE (data.snapMidi.load());

    // An unknown name returns false and leaves every store as it was.
    EXPECT_FALSE (data.parameterChanged ("seq_dir", 1.0f));
    EXPECT_EQ (data.size.load(), 2);
}

TEST (SnapshotChainerData, ReadersClampWhatTheHostAdmitsOrAStateHolds)
{
    SnapshotChainerData data;
    data.buildParameterIds();

    // The store keeps 14 as written. Only the reader clamps it, to 11, and an index past the end
    // reads the last step.
    data.parameterChanged ("snapshot_chainer_step1", 14.0f);
    EXPECT_EQ (data.steps[0].load(), 14);
    EXPECT_EQ (data.getSnapshotOfChainStep (0), 11);
    EXPECT_EQ (data.getSnapshotOfChainStep (99), data.getSnapshotOfChainStep (15));

    // The length is the stored size plus one, clamped to 1..16: size 15 reads 16 and size -3 reads
    // 1.
    data.parameterChanged ("snapshot_chainer_size", 15.0f);
    EXPECT_EQ (data.getChainLength(), 16);
    data.parameterChanged ("snapshot_chainer_size", -3.0f);
    EXPECT_EQ (data.getChainLength(), 1);
    data.parameterChanged ("snapshot_chainer_stepinc", 40.0f);
    EXPECT_EQ (data.getStepsPerChainStep(), 64);
    data.parameterChanged ("snapshot_chainer_stepinc", -2.0f);
    EXPECT_EQ (data.getStepsPerChainStep(), 4);
}
