// The MIDI recorder: take bounds, closing, hand-over to the editor and the written file.
#include "SequencerTestRig.h"

#include "engine/MidiRecorder.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Records at 48 kHz in blocks of up to 4096 samples at 120 bpm. The recorder shares the three
// atomics below through their addresses, so tests arm it and watch takeReady directly.
struct RecorderFixture : ::testing::Test
{
    RecorderFixture()
    {
        recorder.prepare ({ 48000.0, 4096, 2 });
        recorder.setBpm (120.0);
        positionBuffer.setSize (1, 4096);
        juce::FloatVectorOperations::fill (positionBuffer.getWritePointer (0), 0.5, 4096);
    }

    // One block of numSamples with the given messages at their sample positions.
    void record (std::vector<std::pair<int, juce::MidiMessage>> messages, int numSamples = 4096, double ppq = 0.0)
    {
        juce::MidiBuffer out;
        // Messages are added to the buffer at their sample positions within this block.
        for (const auto& [position, message] : messages)
            out.addEvent (message, position);
        juce::dsp::AudioBlock<double> positions (positionBuffer);
        // positions views all 4096 samples of positionBuffer, while numSamples may be shorter.
        recorder.recordBlock (out, positions, ppq, numSamples);
    }

    juce::MidiMessageSequence finished()
    {
        juce::MidiMessageSequence sequence;
        recorder.copyFinishedTake (sequence);
        return sequence;
    }

    // Declared before recorder, which takes their addresses when it is constructed.
    std::atomic<int32_t> recordLength { 0 };
    std::atomic<bool> armed { false }, takeReady { false };
    MidiRecorder recorder { { &recordLength, &armed, &takeReady } };
    juce::AudioBuffer<double> positionBuffer;
};
} // namespace

TEST_F (RecorderFixture, TickRateAndTempoEvent)
{
    // 960 ticks per quarter over 24000 samples per quarter (48 kHz at 120 bpm) gives 0.04 ticks
    // per sample.
    EXPECT_DOUBLE_EQ (recorder.ticksPerSample, 0.04);

    armed = true;
    recorder.startTake();
    EXPECT_TRUE (recorder.isRecording());
    EXPECT_EQ (recorder.runState.load(), 1);
    // With a take running, stop hands it over at once and clears armed.
    recorder.stop();
    ASSERT_TRUE (takeReady.load());
    EXPECT_FALSE (armed.load());

    const auto take = finished();
    ASSERT_GE (take.getNumEvents(), 1);
    const auto& tempo = take.getEventPointer (0)->message;
    ASSERT_TRUE (tempo.isTempoMetaEvent());
    const auto* bytes = tempo.getRawData();
    // The take opens with a tempo meta event: 0xff 0x51, a length of 3, then three tempo bytes.
    EXPECT_EQ (std::vector<int> (bytes, bytes + 6), (std::vector<int> { 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20 }));
}

TEST_F (RecorderFixture, TakeOfFourBarsDropsLateNoteOnsAndClosesOpenNotes)
{
    recordLength = 4;
    armed = true;
    recorder.startTake();
    EXPECT_NEAR (recorder.noteOnCutoffTick, 15338.88, 1e-6);
    EXPECT_NEAR (recorder.endTick, 15358.848, 1e-6);

    // Note A on, note B on, A off: B is still open when the take closes.
    record ({ { 0, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
              { 100, juce::MidiMessage::noteOn (2, 62, (juce::uint8) 100) },
              { 200, juce::MidiMessage::noteOff (1, 60) } });

    // Up to tick 15340 (sample 383500): a late note-on is dropped, a note-off kept.
    while (recorder.samplePosition + 4096 < 383500)
        record ({});
    // The empty blocks bring samplePosition to the block holding sample 383500, so 383500 - base
    // lies within 0..4095. 383500 * 0.04 = 15340 and 383750 * 0.04 = 15350 ticks, both past the
    // note-on cutoff and before the end tick.
    const int base = recorder.samplePosition;
    record ({ { 383500 - base, juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100) },
              { 383750 - base, juce::MidiMessage::noteOff (1, 64) } });
    // Past the end.
    record ({ { 4000, juce::MidiMessage::noteOn (1, 65, (juce::uint8) 100) } });
    // Passing the end tick stops recording in this block, but takeReady stays false until the
    // following block.
    EXPECT_FALSE (recorder.isRecording());
    EXPECT_FALSE (takeReady.load());

    record ({});   // the next block hands the take over
    ASSERT_TRUE (takeReady.load());

    const auto take = finished();
    std::vector<juce::String> described;
    for (const auto* event : take)
        if (! event->message.isMetaEvent())
            described.push_back (event->message.getDescription() + " @" + juce::String (event->message.getTimeStamp(), 2));

    // Timestamps are ticks, e.g. 100 samples * 0.04 = 4. D3 was never released and gets a closing
    // note-off at 15348. The dropped E3 note-on still leaves its note-off at 15350.
    EXPECT_EQ (described, (std::vector<juce::String> {
                              "Note on C3 Velocity 100 Channel 1 @0.00",
                              "Note on D3 Velocity 100 Channel 2 @4.00",
                              "Note off C3 Velocity 0 Channel 1 @8.00",
                              "Note off D3 Velocity 0 Channel 2 @15348.00",
                              "Note off E3 Velocity 0 Channel 1 @15350.00" }));
}

TEST_F (RecorderFixture, ArmingWhileRunningWaitsForTheNextStart)
{
    armed = true;          // the transport is already running: nothing is recording
    record ({ { 0, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) } });
    EXPECT_TRUE (armed.load());
    recorder.stop();       // the transport stops
    // After the stop, armed survives and no take is handed over, because nothing was recording.
    recorder.markStopped();
    EXPECT_TRUE (armed.load());
    EXPECT_FALSE (takeReady.load());

    recorder.startTake();  // and starts again
    EXPECT_TRUE (recorder.isRecording());
}

TEST_F (RecorderFixture, StoppingHandsOverThePartialTakeAndEndsTheRecording)
{
    armed = true;
    recorder.startTake();
    record ({ { 10, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) } });
    recorder.stop();
    EXPECT_FALSE (recorder.isRecording());
    ASSERT_TRUE (takeReady.load());
    EXPECT_EQ (recorder.runState.load(), 0);

    const int events = finished().getNumEvents();
    // Events recorded after the stop are not added, and a second stop leaves the finished take
    // unchanged.
    record ({ { 10, juce::MidiMessage::noteOn (1, 61, (juce::uint8) 100) } });
    recorder.stop();
    EXPECT_EQ (finished().getNumEvents(), events);
}

TEST_F (RecorderFixture, HandOverWaitsWhileTheEditorHoldsTheTakeLock)
{
    armed = true;
    recorder.startTake();
    record ({ { 10, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) } });

    std::atomic<bool> holding { false }, release { false };
    // The editor thread holds the take lock until release is set, and the main thread waits until
    // holding shows the lock is taken.
    std::thread editor ([&]
    {
        const juce::ScopedLock editorReads (recorder.getLock());
        holding = true;
        while (! release)
            std::this_thread::yield();
    });
    while (! holding)
        std::this_thread::yield();

    // The audio thread does not wait: the hand-over is put off.
    recorder.stop();
    EXPECT_FALSE (takeReady.load());
    // markStopped retries the hand-over, and while the lock is still held it gives up again
    // without blocking.
    recorder.markStopped();
    EXPECT_FALSE (takeReady.load());

    release = true;
    editor.join();

    // The next stopped block finds the lock free.
    recorder.markStopped();
    EXPECT_TRUE (takeReady.load());
    EXPECT_EQ (finished().getNumEvents(), 2);
}

TEST (MidiRecorderFile, RecordedTakeIsAStandardMidiFileWithEveryNoteClosed)
{
    SequencerTestRig rig (48000.0, 512, 120.0);
    rig.seqCtrl.parameterChanged ("seq_gate", 1.0, 0);
    // A one-bar take armed while the transport is stopped starts with the first playing block.
    rig.recordLength = 1;
    rig.recordArmed = true;

    rig.playHead.playing = false;
    rig.runBlock();
    rig.playHead.playing = true;
    // 3 * 48000 samples make 6 quarters of 24000 samples each, more than the one bar, so the take
    // closes and is handed over.
    rig.runSamples (48000 * 3);   // a bar and a half at 120 bpm
    ASSERT_TRUE (rig.takeReady.load());
    EXPECT_FALSE (rig.recordArmed.load());

    juce::MemoryOutputStream stream;
    ASSERT_TRUE (rig.engine->getRecorder().writeFinishedTake (stream));
    const auto* bytes = static_cast<const juce::uint8*> (stream.getData());
    ASSERT_GT (stream.getDataSize(), 14u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bytes, 4), "MThd");
    // In the MThd header, bytes 8 and 9 hold the format and bytes 12 and 13 the division.
    EXPECT_EQ (bytes[9], 1);                          // type 1
    EXPECT_EQ ((bytes[12] << 8) | bytes[13], 960);    // ticks per quarter note

    juce::MemoryInputStream input (stream.getData(), stream.getDataSize(), false);
    juce::MidiFile file;
    ASSERT_TRUE (file.readFrom (input));
    ASSERT_EQ (file.getNumTracks(), 1);
    const auto& track = *file.getTrack (0);

    bool named = false;
    int noteOns = 0, noteOffs = 0;
    std::vector<double> onTicks;
    for (const auto* event : track)
    {
        const auto& m = event->message;
        if (m.isTrackNameEvent())
            named = m.getTextFromTextMetaEvent() == "MidiRec";
        if (m.isNoteOn())
        {
            ++noteOns;
            onTicks.push_back (m.getTimeStamp());
        }
        if (m.isNoteOff())
            ++noteOffs;
        // Every event lies before tick 3840, the end of one bar of 4 quarters at 960 ticks each.
        EXPECT_LT (m.getTimeStamp(), 3840.0);
    }
    EXPECT_TRUE (named);
    EXPECT_EQ (noteOns, 16);                // one bar of sixteenths
    EXPECT_EQ (noteOffs, noteOns);
    ASSERT_FALSE (onTicks.empty());
    EXPECT_EQ (onTicks[0], 0.0);
    // The second note-on lands within one tick of 240, one sixteenth at 960 ticks per quarter.
    EXPECT_NEAR (onTicks[1], 240.0 * 16.0 / 15.998, 1.0);
}
