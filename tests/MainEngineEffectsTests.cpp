// The effects rack inside the running main engine and the processor: generated
// notes transformed, controller streams sent, and every note closed.
#include "MessageLoop.h"
#include "MidiFxTestSupport.h"
#include "SequencerTestRig.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
// Copies each rig event's status, both data bytes and position into a MidiEvent, so the checks
// below can use MidiEvent's helpers (isNoteOn, kind, soundingAfter).
std::vector<MidiEvent> toMidiEvents (const std::vector<RigEvent>& events)
{
    std::vector<MidiEvent> result;
    for (const auto& e : events)
        result.push_back ({ e.status, e.data1, e.data2, e.position });
    return result;
}

// Gives every effect in the rack a setting that changes its output, then lists nine entries in the
// rack order so all of them run in one chain.
void switchEverythingOn (EffectModels& fx)
{
    fx.octave.octave.value = -1.0f;
    fx.transpose.transpose.value = 2.0f;
    fx.harmonizer.pitchShift[0].value = 7.0f;
    fx.harmonizer.pitchShift[1].value = 12.0f;
    fx.harmonizer.voiceVelocity[1].value = 0.6f;
    fx.scale.setScaleTableText ("SCALE:0 -1 2 -1 4 5 -1 7 -1 9 -1 11");
    fx.velocity.randomAmount.value = 0.5f;
    fx.noteChance.chance.value = 0.7f;
    fx.noteEcho.repeatCount = 3.0f;
    fx.noteEcho.pitchStep = 5.0f;
    fx.noteEcho.stepOn[2] = false;
    fx.midiController.modWheel.value = 0.5f;
    fx.midiCc.slots[0].ccTarget = 75;
    fx.midiCc.slots[0].ccValue.value = 0.25f;
    fx.rackOrder = "MIDIFX:10 20 30 40 50 60 70 80 90";
    // Some of these settings can reach their listeners only through posted messages, such as a
    // Value's listeners, so they are delivered before the rig runs; without this, the rig could
    // play an unchanged rack.
    dispatchPendingMessages();
}
} // namespace

// Runs all nine effects together for eight bars, then checks the note-on count, the controller
// count, that no note hangs, and that a stop closes every note.
TEST (MainEngineEffects, AllNineEffectsPlayAndEveryNoteIsClosed)
{
    EffectModels fx;
    SequencerTestRig rig (44100.0, 512, 120.0, {}, fx.models());
    switchEverythingOn (fx);
    rig.seqCtrl.parameterChanged ("seq_clock", 6.0, 0);   // busy steps

    // At 120 bpm and 44100 Hz a quarter note is 22050 samples, so a four-quarter bar is 88200.
    const long long bar = 88200;
    auto events = toMidiEvents (rig.runSamples (8 * bar));

    int noteOns = 0, controllers = 0;
    for (const auto& e : events)
    {
        noteOns += e.isNoteOn() ? 1 : 0;
        controllers += e.kind() == 0xB0 ? 1 : 0;
        // A note-on with velocity 0 is read by MIDI receivers as a note-off, so any such event is
        // reported with its position.
        EXPECT_FALSE (e.kind() == 0x90 && e.data2 == 0) << "a velocity-0 note-on at " << e.position;
    }
    EXPECT_GT (noteOns, 100);
    EXPECT_EQ (controllers, 2);                                  // mod wheel and CC 74, once each

    // While playing, nothing older than a bar (the longest echo tail) still sounds.
    for (const auto& [key, start] : soundingAfter (events))
        EXPECT_GT (start, 7 * bar) << "key " << key << " hangs since " << start;

    // After the stop, everything is closed.
    rig.playHead.playing = false;
    // In the transport stop test, the all-notes-off burst comes in the third 512-sample block
    // after the stop, so 4096 samples (eight blocks) is enough to cover it.
    const auto stopped = toMidiEvents (rig.runSamples (4096));
    // The events after the stop are added to the playing events, so soundingAfter pairs note-offs
    // from the stop with the note-ons sounded while playing.
    events.insert (events.end(), stopped.begin(), stopped.end());
    EXPECT_TRUE (soundingAfter (events).empty());
}

namespace
{
// Four seconds of a fresh processor, played at once after `setUp` on this (the
// message) thread, before any timer or notification is delivered: its notes.
template <typename SetUp>
std::vector<MidiEvent> playFreshProcessor (SetUp&& setUp)
{
    // A new processor for each call, so one call's state can't carry into the next.
    Kwvarnolt2_freeAudioProcessor processor;
    FakePlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 512);
    // setUp runs after prepareToPlay and before the first processBlock, and no messages are
    // dispatched in between, so whatever it sets has to act without any timer or async update.
    setUp (processor);

    // One buffer is reused for every block; the MIDI buffer is cleared each time because
    // processBlock writes its output into it.
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    std::vector<MidiEvent> events;
    // 44100 * 4 = 176400 samples; the loop makes 345 blocks, the last starting at 176128.
    for (long long position = 0; position < 44100 * 4; position += 512)
    {
        // Moves the fake play head with the samples: 22050 samples per quarter at 120 bpm.
        playHead.ppq = (double) position / 22050.0;
        midi.clear();
        processor.processBlock (audio, midi);
        // Keeps only note-ons and note-offs, so controller output has no effect on the pairwise
        // comparison in expectShifted.
        for (const auto& e : eventsOf (midi, position))
            if (e.isNoteOn() || e.isNoteOff())
                events.push_back (e);
    }
    return events;
}

// Matches the two lists entry by entry: the same count, the same positions, and each key moved by
// exactly `semitones`. Note-offs are included, so they must move the same way.
void expectShifted (const std::vector<MidiEvent>& shifted, const std::vector<MidiEvent>& plain, int semitones)
{
    // Without this, two empty lists would pass. ASSERT returns from this void helper at the first
    // failure.
    ASSERT_FALSE (plain.empty());
    ASSERT_EQ (plain.size(), shifted.size());
    for (size_t i = 0; i < plain.size(); ++i)
    {
        EXPECT_EQ (shifted[i].data1, plain[i].data1 + semitones) << i;
        EXPECT_EQ (shifted[i].position, plain[i].position) << i;
    }
}
} // namespace

TEST (MainEngineEffects, TheProcessorPlaysTheDefaultRackFromTheFirstBlock)
{
    auto withEffects = [] (float octave, float transpose)
    {
        return [=] (Kwvarnolt2_freeAudioProcessor& processor)
        {
            processor.setParameterValue ("fx_oct", octave);
            processor.setParameterValue ("fx_tp", transpose);
            // The default rack order is already in place inside setUp, which runs before any block
            // or message delivery.
            EXPECT_EQ (processor.rackOrder.toString(), "MIDIFX:20 10 40");
        };
    };

    // Octave +1 is 12 semitones, plus a transpose of -3, gives 9.
    expectShifted (playFreshProcessor (withEffects (1.0f, -3.0f)), playFreshProcessor (withEffects (0.0f, 0.0f)), 9);
}

TEST (MainEngineEffects, ALoadedRackOrderActsFromTheFirstBlockAfterTheLoad)
{
    // Both states transpose by +12; only the loaded rack order decides whether the
    // transpose runs, so the constructed default rack must not linger.
    struct Case { const char* rackOrder; float octave; int shift; };
    // Both states hold a transpose of +12. The expected shifts mean the first order runs only the
    // transpose (+12 with octave 0) and the second runs only the octave (-12).
    const Case cases[] = {
        { "MIDIFX:20", 0.0f, 12 },
        { "MIDIFX:10", -1.0f, -12 },
    };

    // The reference run: default parameters, nothing set up.
    const auto plain = playFreshProcessor ([] (auto&) {});
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rackOrder);
        juce::MemoryBlock chunk;
        {
            // The state comes from a separate processor destroyed before the load, so nothing is
            // shared with the loaded one except the chunk.
            Kwvarnolt2_freeAudioProcessor source;
            source.midiFxTree.setProperty ("midifx_order", c.rackOrder, nullptr);
            source.setParameterValue ("fx_tp", 12.0f);
            source.setParameterValue ("fx_oct", c.octave);
            source.getStateInformation (chunk);
        }

        // The state is loaded before the first block, so the loaded rack order has to act in that
        // block.
        const auto loaded = playFreshProcessor ([&] (Kwvarnolt2_freeAudioProcessor& processor)
                                                { processor.setStateInformation (chunk.getData(), (int) chunk.getSize()); });
        expectShifted (loaded, plain, c.shift);
    }
}
