// The processor as the framework's wrapper sees it: identity, buses, the block
// entry and preparation.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
// The MIDI left in the buffer after one block: each event's bytes, with its sample position at the
// same index in positions.
struct BlockResult
{
    std::vector<std::vector<juce::uint8>> events;
    std::vector<int> positions;
};

// The MIDI buffer is taken by value, so processBlock rewrites this copy and the caller's buffer is
// never changed.
BlockResult runBlock (Kwvarnolt2_freeAudioProcessor& processor, int numSamples, juce::MidiBuffer midi = {})
{
    // At least one sample is allocated, and setSize then shrinks to numSamples without
    // reallocating, so a block of 0 samples still has channel storage behind it.
    juce::AudioBuffer<float> audio (2, juce::jmax (1, numSamples));
    audio.setSize (2, numSamples, false, false, true);
    processor.processBlock (audio, midi);

    BlockResult result;
    // MidiBuffer iterates in sample-position order, so events and positions come out sorted by
    // time.
    for (const auto metadata : midi)
    {
        result.events.emplace_back (metadata.data, metadata.data + metadata.numBytes);
        result.positions.push_back (metadata.samplePosition);
    }
    return result;
}

// The single event these tests expect a silent block to leave behind, always at the block's last
// sample.
const std::vector<juce::uint8> silentBlockMarker { 0xff, 0x01, 0x01, 'd' };

// Reports an empty position; the play-head test only compares which object the engine was handed.
struct RecordingPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return PositionInfo {}; }
};
} // namespace

TEST (ProcessorIdentity, AnswersWhatTheHostReads)
{
    Kwvarnolt2_freeAudioProcessor processor;

    EXPECT_EQ (processor.getName(), "KW-Varnolt2_free");
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_TRUE (processor.producesMidi());
    EXPECT_TRUE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);

    EXPECT_EQ (processor.getBusCount (true), 0);
    ASSERT_EQ (processor.getBusCount (false), 1);
    const auto* output = processor.getBus (false, 0);
    EXPECT_EQ (output->getName(), "Output");
    EXPECT_EQ (output->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (output->isEnabledByDefault());

    EXPECT_EQ (processor.getNumPrograms(), 1);
    // Out-of-range indices are included: the one program stays at index 0 and every name read back
    // is empty.
    for (int index : { -1, 0, 1, 7 })
    {
        processor.setCurrentProgram (index);
        EXPECT_EQ (processor.getCurrentProgram(), 0);
        EXPECT_TRUE (processor.getProgramName (index).isEmpty());
    }
}

TEST (ProcessorBlockEntry, SilentOutputCarriesOneMarkerAndDropsIncomingNotes)
{
    Kwvarnolt2_freeAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);

    juce::MidiBuffer incoming;
    incoming.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 3);
    incoming.addEvent (juce::MidiMessage::noteOff (1, 60), 100);

    const auto result = runBlock (processor, 256, incoming);
    ASSERT_EQ (result.events.size(), 1u);
    EXPECT_EQ (result.events[0], silentBlockMarker);
    // The marker sits at numSamples - 1, which is 255 in a 256-sample block; both incoming notes
    // are gone.
    EXPECT_EQ (result.positions[0], 255);
}

TEST (ProcessorBlockEntry, EmptyBlockLeavesMidiUntouched)
{
    Kwvarnolt2_freeAudioProcessor processor;
    processor.prepareToPlay (44100.0, 256);

    juce::MidiBuffer incoming;
    incoming.addEvent (juce::MidiMessage::noteOn (2, 64, (juce::uint8) 90), 0);

    // A 0-sample block returns before touching the MIDI, so the note-on on channel 2 reads back as
    // status 0x91 (0x90 plus channel minus one).
    const auto result = runBlock (processor, 0, incoming);
    ASSERT_EQ (result.events.size(), 1u);
    EXPECT_EQ (result.events[0], (std::vector<juce::uint8> { 0x91, 64, 90 }));
}

TEST (ProcessorBlockEntry, BlocksLargerThanPreparedOrBeforePreparationAreSafe)
{
    // A value of 0 means prepareToPlay is never called, so the 1000-sample block is the first
    // thing the processor sees.
    for (int prepared : { 0, 64 })
    {
        Kwvarnolt2_freeAudioProcessor processor;
        if (prepared > 0)
            processor.prepareToPlay (48000.0, prepared);

        juce::MidiBuffer incoming;
        // Fifty note-ons every 20 samples reach position 980, all inside the block, yet none of
        // them survives.
        for (int i = 0; i < 50; ++i)
            incoming.addEvent (juce::MidiMessage::noteOn (1, 40 + i % 20, (juce::uint8) 100), i * 20);

        const auto result = runBlock (processor, 1000, incoming);
        ASSERT_EQ (result.events.size(), 1u) << "prepared for " << prepared;
        EXPECT_EQ (result.positions[0], 999);
    }
}

TEST (ProcessorPreparation, PreparesOnlyWhenTheRateChangesOrTheBlockGrows)
{
    Kwvarnolt2_freeAudioProcessor processor;
    auto& engine = *processor.getMainEngine();

    // prepares is whether the call re-prepares the engine; expectedRate and expectedSize are the
    // engine's spec afterwards.
    struct Step { double rate; int block; bool prepares; double expectedRate; juce::uint32 expectedSize; };
    const Step steps[] = {
        { 44100.0, 512, true,  44100.0, 512 },
        { 44100.0, 512, false, 44100.0, 512 },   // repeated call
        { 44100.0, 128, false, 44100.0, 512 },   // smaller block, same rate
        { 48000.0, 128, true,  48000.0, 512 },   // new rate keeps the larger size
        { 48000.0, 1024, true, 48000.0, 1024 },  // larger block
    };

    for (const auto& step : steps)
    {
        // Counting resets before and after each call tells a real preparation (two resets) from a
        // skipped one (none).
        const int resetsBefore = engine.getResetCount();
        processor.prepareToPlay (step.rate, step.block);
        // A preparation resets the engine twice: once inside prepare, once after it.
        EXPECT_EQ (engine.getResetCount() - resetsBefore, step.prepares ? 2 : 0) << step.rate << " " << step.block;
        EXPECT_EQ (engine.spec.sampleRate, step.expectedRate);
        EXPECT_EQ (engine.spec.maximumBlockSize, step.expectedSize);
    }
}

TEST (ProcessorPlayHead, IsHandedToTheEngineOnceOnTheFirstBlockThatHasOne)
{
    Kwvarnolt2_freeAudioProcessor processor;
    processor.prepareToPlay (44100.0, 64);

    runBlock (processor, 64);
    // With no play head set on the processor, the engine has none after a block either.
    EXPECT_EQ (processor.getMainEngine()->getPlayHead(), nullptr);

    RecordingPlayHead first, second;
    processor.setPlayHead (&first);
    runBlock (processor, 64);
    EXPECT_EQ (processor.getMainEngine()->getPlayHead(), &first);

    processor.setPlayHead (&second);
    runBlock (processor, 64);
    // Setting a second play head later does not reach the engine, which keeps the first.
    EXPECT_EQ (processor.getMainEngine()->getPlayHead(), &first);
}

TEST (ProcessorHostCheck, BeatAlignedStartOnlyForCubaseAndLogic)
{
    using Host = juce::PluginHostType;
    const std::pair<Host::HostType, bool> cases[] = {
        { Host::AppleLogic, true },
        { Host::SteinbergCubase4, true },
        { Host::SteinbergCubase5Bridged, true },
        { Host::SteinbergCubase8_5, true },
        { Host::SteinbergCubase10, true },
        { Host::SteinbergCubaseGeneric, true },
        { Host::Reaper, false },
        { Host::AbletonLive10, false },
        { Host::SteinbergNuendo5, false },
        { Host::UnknownHost, false },
    };

    for (const auto& [type, expected] : cases)
    {
        // The host type is passed to the constructor, so each case checks the flag without needing
        // a real host.
        Kwvarnolt2_freeAudioProcessor processor (type);
        EXPECT_EQ (processor.getMainEngine()->beatAlignedStart, expected) << (int) type;
    }
}

#include "MessageLoop.h"
#include "SequencerTestRig.h"

TEST (ProcessorDisplays, StepPositionReachesTheEditorValuesOnTheMessageThread)
{
    Kwvarnolt2_freeAudioProcessor processor;
    processor.prepareToPlay (44100.0, 512);
    FakePlayHead playHead;
    processor.setPlayHead (&playHead);

    for (int block = 0; block < 40; ++block)
    {
        runBlock (processor, 512);
        // Moves the host position by two quarter notes per second of audio: 512 / 44100 × 2 ≈
        // 0.0232 per block.
        playHead.ppq += 512.0 / 44100.0 * 2.0;
    }

    EXPECT_GE ((int) processor.getMainEngine()->stepDisplay.load(), 0);
    // The processor's display values are written on the message thread, so they match the engine
    // only after queued messages have run.
    const auto published = [&processor]
    {
        return (int) processor.stepDisplay.getValue() == (int) processor.getMainEngine()->stepDisplay.load()
            && (int) processor.midiRecData.runState.getValue() == 1;
    };
    // Pumps messages until the predicate holds, and returns false if it never does.
    EXPECT_TRUE (runMessageLoopUntil (published));
    EXPECT_EQ ((int) processor.stepDisplay.getValue(), (int) processor.getMainEngine()->stepDisplay.load());
    EXPECT_EQ ((int) processor.midiRecData.runState.getValue(), 1);
}
