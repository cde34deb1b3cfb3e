// The controller effects: the bytes of the mod wheel, channel pressure, pitch bend
// and control-change messages, and the cadence at which they are sent.
#include "MidiFxTestSupport.h"

#include "engine/midifx/KwMidiFX_CCEngine.h"
#include "engine/midifx/KwMidiFX_MidiCtrlEngine.h"

#include <gtest/gtest.h>

namespace
{
std::vector<MidiEvent> runBlock (KwMidiFxProcBase& effect, int numSamples = 512, int channel = 1, float modulation = 0.0f)
{
    std::vector<SeqNote> notes;
    std::vector<FxNote> extras, echoes;
    ModulationFixture fixture (numSamples);
    fixture.set (1, modulation);
    juce::MidiBuffer out;
    effect.processEffect (out, notes, extras, echoes, fixture.block(), {}, 24000.0, channel, numSamples);
    return eventsOf (out);
}
} // namespace

TEST (MidiControllerEffect, SendsWhatChangedAsBytes)
{
    struct Case
    {
        float modWheel, modWheelMin, modWheelMax, aftertouch, pitchBend, pitchBendMax, bendModulation;
        int channel;
        std::vector<MidiEvent> expected;
    };

    const Case cases[] = {
        { 0, 0, 1, 0, 0, 1, 0, 1, {} },                                         // the defaults send nothing
        { 1, 0, 1, 0, 0, 1, 0, 1, { { 0xB0, 1, 127 } } },
        { 0.5f, 0, 1, 0, 0, 1, 0, 1, { { 0xB0, 1, 64 } } },                     // 63.5 rounds up
        { 0, 0.2f, 0.5f, 0, 0, 1, 0, 1, { { 0xB0, 1, 25 } } },                  // 0.2
        { 1, 0.2f, 0.5f, 0, 0, 1, 0, 1, { { 0xB0, 1, 76 } } },                  // 0.6
        { 0, 0, 1, 0.25f, 0, 1, 0, 1, { { 0xD0, 32, 0 } } },
        { 0, 0, 1, 0, -1, 1, 0, 1, { { 0xE0, 0, 0 } } },
        { 0, 0, 1, 0, 1, 1, 0, 1, { { 0xE0, 127, 127 } } },                     // 16384 held at 16383
        { 0, 0, 1, 0, 0.5f, 0.5f, 0, 1, { { 0xE0, 0, 80 } } },                  // 8192 + 2048
        { 0, 0, 1, 0, 0, 1, 0.25f, 1, { { 0xE0, 0, 96 } } },                    // the modulation counts double
        { 1, 0, 1, 1, 0, 1, 0, 0, { { 0xB0, 1, 127 }, { 0xD0, 127, 0 } } },     // channel 0: MIDI channel 1
        { 1, 0, 1, 0, 0, 1, 0, 17, { { 0xBF, 1, 127 } } },                      // 17 and above: channel 16
    };

    for (const auto& c : cases)
    {
        MidiFxMidiCtrlData model;
        model.modWheel.value = c.modWheel;
        model.modWheelMin = c.modWheelMin;
        model.modWheelMax = c.modWheelMax;
        model.aftertouch.value = c.aftertouch;
        model.pitchBend.value = c.pitchBend;
        model.pitchBendMax = c.pitchBendMax;
        if (c.bendModulation != 0.0f)
            modulateFully (model.pitchBend);
        KwMidiFX_MidiCtrlEngine engine (model);
        engine.prepare ({ 44100.0, 512, 2 });

        EXPECT_EQ (runBlock (engine, 512, c.channel, c.bendModulation), c.expected)
            << c.modWheel << " " << c.aftertouch << " " << c.pitchBend << " ch " << c.channel;
    }
}

TEST (MidiControllerEffect, EvaluatesEveryElevenMillisecondsOnlyWhileOn)
{
    MidiFxMidiCtrlData model;
    KwMidiFX_MidiCtrlEngine engine (model);
    engine.prepare ({ 44100.0, 512, 2 });
    EXPECT_EQ (engine.getClock().sendInterval, 485);

    // Blocks of 100: evaluations at block 0 (sample 0), then where 485 samples have
    // passed: sample 485 is block 4, sample 85.
    std::vector<MidiEvent> sent;
    for (int block = 0; block < 10; ++block)
    {
        model.modWheel.value = (float) (block + 1) / 20.0f;
        for (auto e : runBlock (engine, 100))
        {
            e.position += block * 100;
            sent.push_back (e);
        }
    }
    const std::vector<MidiEvent> expected = { { 0xB0, 1, 6, 0 }, { 0xB0, 1, 32, 485 }, { 0xB0, 1, 64, 970 } };
    EXPECT_EQ (sent, expected);

    // A value that moves away and back between two evaluations sends nothing.
    model.modWheel.value = 0.7f;
    runBlock (engine, 100);                           // not due: nothing sent
    model.modWheel.value = 0.5f;                      // back to the last sent value
    model.enabled = false;
    const auto countdown = engine.getClock().samplesToNextSend;
    EXPECT_TRUE (runBlock (engine, 100).empty());
    EXPECT_EQ (engine.getClock().samplesToNextSend, countdown);     // stands still while off
    model.enabled = true;
    for (int block = 0; block < 6; ++block)
        EXPECT_TRUE (runBlock (engine, 100).empty()) << block;

    // After a reset only the mod wheel goes out again.
    model.aftertouch.value = 0.5f;
    runBlock (engine, 512);
    engine.reset();
    EXPECT_EQ (runBlock (engine, 512), (std::vector<MidiEvent> { { 0xB0, 1, 64, 0 } }));
}

TEST (MidiControllerEffect, LongBlocksNeitherOverflowTheCountdownNorBurstAfterwards)
{
    MidiFxMidiCtrlData model;
    KwMidiFX_MidiCtrlEngine engine (model);
    engine.prepare ({ 44100.0, 8192, 2 });

    // Unheld, the countdown would fall by 7707 samples a block and overflow after
    // about 280000 blocks (15 hours); held, it stays within one block.
    for (int block = 0; block < 2000; ++block)
        runBlock (engine, 8192);
    EXPECT_GE (engine.getClock().samplesToNextSend, -8192);

    // Every long block evaluates on its first sample; short blocks afterwards are
    // back on the 11 ms cadence at once.
    model.modWheel.value = 1.0f;
    EXPECT_EQ (runBlock (engine, 8192), (std::vector<MidiEvent> { { 0xB0, 1, 127, 0 } }));
    int evaluations = 0;
    for (int block = 0; block < 20; ++block)
    {
        model.modWheel.value = (float) (block % 2);
        evaluations += runBlock (engine, 64).empty() ? 0 : 1;
    }
    EXPECT_LE (evaluations, 3);
}

TEST (MidiCcEffect, SendsEachTargetedSlotWhenItsOutputChanges)
{
    MidiFxCcData model;
    KwMidiFX_CCEngine engine (model);
    engine.prepare ({ 48000.0, 512, 2 });
    EXPECT_EQ (engine.getClock().sendInterval, 528);
    EXPECT_TRUE (runBlock (engine).empty());         // all targets off

    auto& first = model.slots[0];
    first.ccTarget = 1;                               // controller 0
    EXPECT_TRUE (runBlock (engine).empty());         // 0.0 equals the last sent 0.0
    first.ccValue.value = 1.0f;
    model.slots[1].ccTarget = 128;                    // controller 127, value 0.25 .. 1.0
    model.slots[1].ccMin = 0.25f;
    model.slots[2].ccTarget = 8;                      // a span of 0.0 .. 0.5
    model.slots[2].ccValue.value = 1.0f;
    model.slots[2].ccMax = 0.5f;
    model.slots[3].ccTarget = 1;                      // same controller as slot 1: sent after it
    model.slots[3].ccValue.value = 0.5f;

    // 528-sample cadence in 512-sample blocks: each evaluation 16 samples later.
    EXPECT_EQ (runBlock (engine), (std::vector<MidiEvent> { { 0xB0, 0, 127, 32 }, { 0xB0, 127, 32, 32 },
                                                             { 0xB0, 7, 64, 32 }, { 0xB0, 0, 64, 32 } }));

    // A new target with an unchanged output sends nothing; switching off and on
    // keeps the targets.
    first.ccTarget = 20;
    model.enabled = false;
    runBlock (engine);
    model.enabled = true;
    EXPECT_TRUE (runBlock (engine).empty());
    EXPECT_EQ (first.ccTarget.load(), 20);

    // Modulated: value plus the sum, within 0..1.
    modulateFully (model.slots[4].ccValue);
    model.slots[4].ccTarget = 3;
    runBlock (engine);
    EXPECT_EQ (runBlock (engine, 512, 1, 0.5f), (std::vector<MidiEvent> { { 0xB0, 2, 64, 80 } }));
}
