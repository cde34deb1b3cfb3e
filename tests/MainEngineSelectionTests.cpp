// Snapshot selection (parameter, MIDI note, chainer), the three trigger modes and the
// shuffle modulation of the main engine.
#include "SequencerTestRig.h"

#include <gtest/gtest.h>

namespace
{
// Builds a MIDI-map event at a sample position inside the block.
MidiMapEvent mapEvent (MidiMapEvent::Kind kind, int position, bool on, int note)
{
    MidiMapEvent event;
    event.kind = kind;
    event.samplePosition = position;
    event.noteOn = on;
    event.noteNumber = note;
    return event;
}
} // namespace

TEST (MainEngineSnapshots, ParameterAndMidiNotesSelectTheSnapshot)
{
    SequencerTestRig rig;
    // A parameter value of 3 selects snapshot 3 in the next block.
    rig.seqCtrl.parameterChanged ("snapshot_snap", 3.0, 0);
    rig.runBlock();
    EXPECT_EQ (rig.currentEngine().calls.back().snapshotIndex, 3);

    struct Case { std::vector<int> notes; int expected; };
    // As the cases show, note 36 + n selects snapshot n. When two notes arrive in one block (41
    // then 43), the later one wins and gives 7. Note 20, below 36, gives 0, and 36 + 30 gives 11.
    const Case cases[] = { { { 36 + 5, 36 + 7 }, 7 }, { { 20 }, 0 }, { { 36 + 30 }, 11 }, { { 36 + 2 }, 2 } };
    for (const auto& c : cases)
    {
        std::vector<MidiMapEvent> events;
        for (int note : c.notes)
            events.push_back (mapEvent (MidiMapEvent::snapshotSelect, 10, true, note));
        rig.runBlock (events);
        EXPECT_EQ (rig.currentEngine().calls.back().snapshotIndex, c.expected);
        // Unlike the chainer's choice, a note's selection is stored in currentSnapshot.
        EXPECT_EQ (rig.seqCtrl.currentSnapshot.load(), c.expected);

        // A block with no events keeps the last selection rather than going back to the
        // parameter's 3.
        rig.runBlock();   // the selection stays
        EXPECT_EQ (rig.currentEngine().calls.back().snapshotIndex, c.expected);
    }
}

TEST (MainEngineSnapshots, ChainerPlaysItsStepsForSixteenStepsEach)
{
    SequencerTestRig rig;
    rig.seqCtrl.parameterChanged ("seq_clock", 9.0, 0);   // a step about every 2.4 blocks
    rig.chainer.parameterChanged ("snapshot_chainer_onoff", 1.0f);
    // Only the four step values set below are checked; the expected list is the chain with 14
    // replaced by 11, the same limit the note case above reaches.
    rig.chainer.parameterChanged ("snapshot_chainer_size", 3.0f);
    rig.chainer.parameterChanged ("snapshot_chainer_stepinc", 2.0f);
    const int chain[] = { 2, 14, 5, 9 };
    for (int i = 0; i < 4; ++i)
        rig.chainer.parameterChanged ("snapshot_chainer_step" + juce::String (i + 1), (float) chain[i]);

    const int expectedSnapshots[] = { 2, 11, 5, 9 };
    int resetsAtChange = rig.currentEngine().resets;
    for (int block = 0; block < 400; ++block)
    {
        rig.runBlock();
        const auto& call = rig.currentEngine().calls.back();
        // Each chain entry lasts 16 steps. For example, stepCounter 35 gives 35 / 16 = 2, so
        // position 2 expects snapshot 5.
        const int chainPosition = (call.stepCounter / 16) % 4;
        EXPECT_EQ (call.snapshotIndex, expectedSnapshots[chainPosition]) << "step " << call.stepCounter;
        if (call.stepTriggered)
        {
            // The display is checked only in blocks where a step starts.
            EXPECT_EQ (rig.engine->chainPositionDisplay.load(), chainPosition);
        }
    }
    // 64 steps is four entries of 16, so the whole chain is played at least once.
    EXPECT_GE (rig.engine->getStepCounter(), 64);
    // The engine restarts its pattern whenever the chain moves to another snapshot.
    EXPECT_GE (rig.currentEngine().resets - resetsAtChange, 4);
    EXPECT_EQ (rig.seqCtrl.currentSnapshot.load(), 0);   // the chain's choice is not stored

    rig.playHead.playing = false;
    rig.runBlock();
    // A stopped transport sets the chain position display to -1.
    EXPECT_EQ (rig.engine->chainPositionDisplay.load(), -1);
}

// Modes 0, 1 and 2 are checked in the order the test name gives: toggle, gate and step.
TEST (MainEngineTrigger, ToggleGateAndStepModes)
{
    // Clock at 64th notes: a step starts in most blocks of 512 samples.
    auto on = [] (int position) { return mapEvent (MidiMapEvent::trigger, position, true, 48); };
    auto off = [] (int position) { return mapEvent (MidiMapEvent::trigger, position, false, 48); };

    {
        SequencerTestRig rig;
        rig.triggerOn = true;
        rig.triggerMode = 0;
        rig.seqCtrl.parameterChanged ("seq_clock", 9.0, 0);

        // The first 4096 samples are run and not checked; the 8192 after them must hold no note-on
        // while the trigger is off.
        rig.runSamples (4096);
        EXPECT_TRUE (SequencerTestRig::noteOnPositions (rig.runSamples (8192)).empty());
        rig.runBlock ({ on (0) });
        EXPECT_TRUE (rig.engine->isTriggerRunning());
        EXPECT_FALSE (SequencerTestRig::noteOnPositions (rig.runSamples (8192)).empty());
        rig.runBlock ({ off (0) });
        EXPECT_TRUE (rig.engine->isTriggerRunning());   // a note-off changes nothing in toggle mode
        // In toggle mode a second note-on stops a running trigger.
        rig.runBlock ({ on (3) });
        EXPECT_FALSE (rig.engine->isTriggerRunning());
        // One more block is run after the stop before checking for silence.
        rig.runBlock();
        EXPECT_TRUE (SequencerTestRig::noteOnPositions (rig.runSamples (8192)).empty());
    }
    {
        SequencerTestRig rig;
        rig.triggerOn = true;
        rig.triggerMode = 1;
        rig.seqCtrl.parameterChanged ("seq_clock", 9.0, 0);

        EXPECT_TRUE (SequencerTestRig::noteOnPositions (rig.runSamples (8192)).empty());
        rig.runBlock ({ on (0) });
        EXPECT_FALSE (SequencerTestRig::noteOnPositions (rig.runSamples (8192)).empty());
        rig.runBlock ({ off (100) });
        EXPECT_FALSE (rig.engine->isTriggerRunning());
        rig.runBlock();
        EXPECT_TRUE (SequencerTestRig::noteOnPositions (rig.runSamples (8192)).empty());
    }
    {
        SequencerTestRig rig;
        rig.triggerOn = true;
        rig.triggerMode = 2;
        rig.seqCtrl.parameterChanged ("seq_clock", 9.0, 0);

        EXPECT_TRUE (SequencerTestRig::noteOnPositions (rig.runSamples (8192)).empty());
        // In step mode each trigger note-on plays exactly one note at its own sample, tested at
        // the first sample, a middle one and the last sample of a 512-sample block.
        for (int position : { 0, 77, 511 })
        {
            const auto start = rig.samplePosition;
            const auto events = rig.runBlock ({ on (position) });
            EXPECT_EQ (SequencerTestRig::noteOnPositions (events), (std::vector<long long> { start + position }));
        }
        // Only the last trigger event of a block counts.
        const auto start = rig.samplePosition;
        EXPECT_EQ (SequencerTestRig::noteOnPositions (rig.runBlock ({ on (10), on (200) })), (std::vector<long long> { start + 200 }));
        // The block's last trigger event is a note-off, so the earlier note-on plays nothing.
        EXPECT_TRUE (SequencerTestRig::noteOnPositions (rig.runBlock ({ on (10), off (200) })).empty());
    }
}

TEST (MainEngineShuffle, ModulationMovesTheShuffleAndIgnoresSourcesOutsideTheBuffer)
{
    SequencerTestRig rig;
    auto& shuffle = rig.seqCtrl.snapshots[0].shuffle;

    // Twelve channels of 64 samples; only channel 4 carries values.
    juce::AudioBuffer<float> buffer (12, 64);
    buffer.clear();
    buffer.setSample (4, 10, 0.5f);    // macro 1 peaks at 0.5 within the block
    buffer.setSample (4, 63, -0.2f);
    juce::dsp::AudioBlock<float> block (buffer);

    // s is passed in and changed in place, so it is reset to 0.5 before each call.
    double s = 0.5;
    rig.engine->modulateShuffle (block, 0, s);
    EXPECT_EQ (s, 0.5);   // no modulation active

    rig.seqCtrl.parameterChanged ("seq_shuffle_modsrc1", 5.0, 0);
    rig.seqCtrl.parameterChanged ("seq_shuffle_moddep1", 1.0, 0);
    s = 0.5;
    rig.engine->modulateShuffle (block, 0, s);
    // m = 0.5: x = 0.75, y = 0.875, s = 0.75.
    EXPECT_NEAR (s, 0.75, 1e-6);

    // A source from a corrupt document reads nothing, and a view limited to the block
    // does not see samples beyond it.
    shuffle.modSource[0] = 40;
    s = 0.5;
    rig.engine->modulateShuffle (block, 0, s);
    EXPECT_EQ (s, 0.5);

    shuffle.modSource[0] = 5;
    s = 0.5;
    // The first 8 samples end before the 0.5 at sample 10 and the -0.2 at sample 63, so nothing
    // moves the shuffle.
    rig.engine->modulateShuffle (block.getSubBlock (0, 8), 0, s);
    EXPECT_EQ (s, 0.5);
}
