// The main engine against the host transport: stops, loops, missing positions, and
// the stop request after a state load.
#include "SequencerTestRig.h"

#include <gtest/gtest.h>

TEST (MainEngineTransport, StopEndsSoundingNotesWithOneBurstAfterTheCountdown)
{
    SequencerTestRig rig;
    rig.seqCtrl.parameterChanged ("seq_gate", 1.0, 0);   // notes longer than the blocks
    rig.runBlock();                                       // step 0 sounds
    // With gate 1.0 the step-0 note is still held after its block.
    ASSERT_EQ (rig.engine->getNoteOutput().getActiveNotes().size(), 1u);

    rig.playHead.playing = false;
    EXPECT_TRUE (rig.runBlock().empty());   // countdown 1024 -> 512
    EXPECT_TRUE (rig.runBlock().empty());   // -> 0
    const auto burst = rig.runBlock();      // -> below 0
    // One note-off for each of the 128 keys, in key order, at the start of the block that was just
    // run.
    ASSERT_EQ (burst.size(), 128u);
    for (int note = 0; note < 128; ++note)
    {
        EXPECT_EQ (burst[(size_t) note].status, 0x80);
        EXPECT_EQ (burst[(size_t) note].data1, note);
        EXPECT_EQ (burst[(size_t) note].position, rig.samplePosition - 512);
    }
    EXPECT_TRUE (rig.engine->getNoteOutput().getActiveNotes().empty());
    // The burst also resets the sounding-note counter.
    EXPECT_EQ (rig.engine->getNoteOutput().noteCounter, 0);
    // The burst is sent once and not repeated.
    EXPECT_TRUE (rig.runBlock().empty());
}

TEST (MainEngineTransport, NoPlayHeadOrNoPositionOrNegativePositionIsAStop)
{
    SequencerTestRig rig;
    rig.playHead.hasPosition = false;
    EXPECT_TRUE (rig.runBlock().empty());
    rig.playHead.hasPosition = true;

    rig.startPpq = -2.0;
    EXPECT_TRUE (rig.runBlock().empty());
    // No calls means the step engine was not run at all for a position before zero.
    EXPECT_TRUE (rig.currentEngine().calls.empty());

    rig.engine->setPlayHead (nullptr);
    rig.startPpq = 0.0;
    EXPECT_TRUE (rig.runBlock().empty());
    EXPECT_TRUE (rig.currentEngine().calls.empty());
}

TEST (MainEngineTransport, LoopWrapRetriggersStepZeroAtTheJump)
{
    SequencerTestRig rig;
    rig.playHead.looping = true;
    rig.playHead.loopStart = 0.0;
    rig.playHead.loopEnd = 4.0;

    // The loop runs from quarter 0 to quarter 4, which is 4 × 22050 = 88200 samples.
    const long long loopSamples = 4 * 22050;
    // Run up to the block that contains the jump back.
    while (rig.samplePosition + rig.blockSize <= loopSamples)
        rig.runBlock();

    // 88200 / 512 = 172.27, so the wrap block starts at 172 × 512 = 88064 and the jump comes at
    // offset 136.
    const auto wrapBlockStart = rig.samplePosition;
    const auto wrapEvents = rig.runBlock();
    const auto ons = SequencerTestRig::noteOnPositions (wrapEvents);
    ASSERT_EQ (ons.size(), 1u);
    // The jump falls at the sample where the loop end is reached.
    EXPECT_EQ (ons[0], loopSamples);
    EXPECT_EQ (rig.currentEngine().calls.back().stepSampleOffset, loopSamples - wrapBlockStart);
    EXPECT_EQ (rig.engine->getCycleCount(), 0);
    EXPECT_EQ (rig.currentEngine().calls.back().stepIndex, 0);

    // After the jump, step 1 comes at its place in the loop, not step 0 again.
    const auto next = rig.runSamples (8192);
    const auto nextOns = SequencerTestRig::noteOnPositions (next);
    ASSERT_EQ (nextOns.size(), 1u);
    EXPECT_EQ (rig.currentEngine().calls.back().stepIndex, 1);
}

TEST (MainEngineTransport, RelocationFollowsTheHostAtOnce)
{
    SequencerTestRig rig;
    rig.runBlock();
    EXPECT_EQ (rig.currentEngine().calls.back().stepIndex, 0);

    // The start is set so the next block reads just past quarter 2. Since the expected step there
    // is 8, that is four steps per quarter (8 / 4 = 2).
    rig.startPpq = 2.0 - (double) rig.transportSamples / rig.samplesPerQuarter() + 0.01;   // step 8
    const auto events = rig.runBlock();
    EXPECT_EQ (rig.currentEngine().calls.back().stepIndex, 8);
    // The second block starts at absolute sample 512, and the relocated step sounds right there.
    EXPECT_EQ (SequencerTestRig::noteOnPositions (events), (std::vector<long long> { 512 }));
}

TEST (MainEngineTransport, StopRequestSendsAllNotesOffInTheNextRunningBlock)
{
    SequencerTestRig rig;
    rig.runBlock();
    rig.engine->stopRequest = true;

    rig.playHead.playing = false;
    rig.runBlock();
    // A stopped block leaves the request pending.
    EXPECT_TRUE (rig.engine->stopRequest.load());   // waits for a running block

    rig.playHead.playing = true;
    const auto events = rig.runBlock();
    // The running block's whole output is the 128 note-offs.
    ASSERT_EQ (events.size(), 128u);
    EXPECT_FALSE (rig.engine->stopRequest.load());
    for (const auto& e : events)
        EXPECT_TRUE (e.isNoteOff());
}

TEST (MainEngineTransport, ChannelChangeWhileANoteSoundsEndsItOnItsOwnChannel)
{
    SequencerTestRig rig;
    rig.seqCtrl.parameterChanged ("seq_midich", 2.0, 0);
    auto events = rig.runBlock();
    ASSERT_EQ (events.size(), 1u);
    // Channel value 2 gives note-on status 0x92.
    EXPECT_EQ (events[0].status, 0x92);

    rig.seqCtrl.parameterChanged ("seq_midich", 9.0, 0);
    // After the change, the only event is the note-off on the note's original channel (0x82), not
    // on the new channel 9.
    events = rig.runSamples (4096);
    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (events[0].status, 0x82);
}
