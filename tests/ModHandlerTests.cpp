// The modulation handler: unit routing, on/off and type switching, the macros, the
// display values, and the channels reaching the main engine through processBlock.
#include "PlayingProcessor.h"

#include "engine/mod/KwMod_LfoEngine.h"
#include "engine/mod/KwMod_StepLfoEngine.h"
#include "engine/mod/KwVarn2_ModHandler.h"
#include "engine/mod/ModDisplayRelay.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
// Drives one handler directly, with no processor. The constructor fixes the tempo at 120 bpm
// before prepare, so synced rates and the transport position computed in render agree, and reset
// follows prepare. The buffer has 12 channels, laid out as these tests read them: the four units
// on channels 0 to 3 and the eight macros on channels 4 to 11.
struct HandlerRig
{
    explicit HandlerRig (double rate = 48000.0, int block = 512) : sampleRate (rate), blockSize (block), buffer (12, block)
    {
        handler.setBpm (120.0f);
        handler.prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
        handler.reset();
    }

    // Routes a change through the record set, as a parameter listener would. If parameterChanged
    // returns false, the ASSERT fails the test and names the id. Because it sits in a helper, it
    // returns only from set, so the test body keeps running.
    void set (const char* id, float value) { ASSERT_TRUE (records.parameterChanged (id, value)) << id; }

    // Renders one block at the transport position reached so far. At 120 bpm a quarter note lasts
    // 0.5 s, so ppq is samples / (rate × 0.5); after 36000 samples at 48 kHz the next block starts
    // at ppq 1.5. The sample count grows only after the call, so each block sees its own start.
    const juce::AudioBuffer<float>& render (int numSamples = -1)
    {
        if (numSamples < 0)
            numSamples = blockSize;
        // When the size is unchanged, setSize leaves the buffer as it is, so values written before
        // render reach the handler. A different size resizes without keeping the contents, and
        // with avoidReallocating set it reuses the allocation when it shrinks.
        buffer.setSize (12, numSamples, false, false, true);
        const double ppq = (double) samples / (sampleRate * 0.5);
        handler.renderBlock ((float) ppq, juce::dsp::AudioBlock<float> (buffer), true, -1, false, numSamples);
        samples += numSamples;
        return buffer;
    }

    // The unit index is 0-based: display (0) is unit 1.
    float display (int unit) const { return records.displayValues[unit].load(); }

    double sampleRate;
    int blockSize;
    long long samples = 0;
    ModRecordSet records;
    // Declared after records, so records exists before records.records() is handed to the handler;
    // members are initialised in declaration order, not initialiser-list order.
    KwVarn2_ModHandler<float> handler { records.records() };
    juce::AudioBuffer<float> buffer;
};

// Slot 0 holds the LFO (type 0). The reference dynamic_cast throws std::bad_cast, failing the
// test, if that slot holds anything else.
KwMod_LfoEngine<float>& lfoOf (KwVarn2_ModHandler<float>& handler, int unit)
{
    return dynamic_cast<KwMod_LfoEngine<float>&> (handler.getUnit (unit).getEngine (0));
}
} // namespace

TEST (ModHandler, EachUnitFillsItsChannelAndAUnitThatIsOffIsSilent)
{
    HandlerRig rig;
    rig.set ("mod1_lfo_wid", 0.0f);                 // unit 1: LFO, a constant 0.5
    rig.set ("mod_unit2_onoff", 1.0f);
    rig.set ("mod_unit2_type", 2.0f);               // unit 2: step LFO, every step at level 0.3
    for (int s = 1; s <= 16; ++s)
    {
        rig.set (("mod2_slfo_w" + juce::String (s)).toRawUTF8(), 12.0f);
        rig.set (("mod2_slfo_vl" + juce::String (s)).toRawUTF8(), 0.3f);
    }
    rig.set ("mod_unit3_onoff", 1.0f);
    rig.set ("mod_unit3_type", 3.0f);               // unit 3: MPE envelope of 0.8
    const std::vector<float> level (ModMpeData::tableSize, 0.8f);
    rig.records.mpe[2].setTable (level.data(), (int) level.size());
    rig.set ("mod_unit4_type", 4.0f);               // unit 4: sample-and-hold, but off

    // Channel 3 is prefilled, so the zeros expected from the switched-off unit 4 show that the
    // handler writes silence rather than leaving the channel untouched.
    juce::FloatVectorOperations::fill (rig.buffer.getWritePointer (3), 0.7f, 512);
    const auto& out = rig.render();

    // Checks every 51st sample, 0 to 510, spanning the whole block.
    for (int i = 0; i < 512; i += 51)
    {
        // The constant LFO is compared exactly; the other kinds use a float tolerance.
        EXPECT_EQ (out.getSample (0, i), 0.5f);
        EXPECT_FLOAT_EQ (out.getSample (1, i), 0.3f);
        EXPECT_FLOAT_EQ (out.getSample (2, i), 0.8f);
        EXPECT_EQ (out.getSample (3, i), 0.0f);
    }
    EXPECT_NEAR (rig.display (0), 0.5f, 2.0e-7f);   // plus a dither below 1e-7
    EXPECT_NEAR (rig.display (2), 0.8f, 1.0e-6f);
    // Unit 4 is off, yet its display is only bounded to [0, 1e-7], which leaves room for the same
    // dither.
    EXPECT_GE (rig.display (3), 0.0f);
    EXPECT_LE (rig.display (3), 1.0e-7f);
}

TEST (ModHandler, ASwitchedOutEngineFreezesAndContinuesWhenSelectedAgain)
{
    HandlerRig rig;
    rig.set ("mod1_lfo_wave", 2.0f);   // ramp: the output is the phase
    rig.set ("mod1_lfo_rate", 1.0f);
    for (int b = 0; b < 3; ++b)
        rig.render();

    // With the ramp wave the output is the phase, so reading the phasor shows whether the engine
    // advanced while another type was selected.
    const float frozen = lfoOf (rig.handler, 0).getPhasor().phase;
    rig.set ("mod_unit1_type", 4.0f);
    for (int b = 0; b < 10; ++b)
        rig.render();
    EXPECT_EQ (lfoOf (rig.handler, 0).getPhasor().phase, frozen);

    rig.set ("mod_unit1_type", 0.0f);
    // The first sample after switching back equals the frozen phase: the engine resumes where it
    // stopped instead of jumping ahead by the ten skipped blocks.
    EXPECT_NEAR (rig.render().getSample (0, 0), frozen, 1e-6f);

    // A type from a corrupt document selects the LFO rather than reading past the list.
    rig.records.unitData.type[0] = 9;
    // The out-of-range type 9 plays the LFO. One more block at 20 Hz (rate 1) moves the phase by
    // 512 × 20 / 48000 ≈ 0.213, wrapped by frac.
    EXPECT_NEAR (rig.render().getSample (0, 0), LfoPhasor::frac (frozen + 512.0f * 20.0f / 48000.0f), 1e-4f);
    rig.records.unitData.type[0] = -2;
    // A negative type carries no expectation; the render itself must complete.
    rig.render();
}

TEST (ModHandler, ResetRestartsOnlyTheStepLfos)
{
    HandlerRig rig;
    rig.set ("mod_unit1_type", 2.0f);
    // Speed 0 gives 16 steps a second, so two seconds complete whole cycles and the count rises
    // above zero.
    rig.set ("mod1_slfo_spd", 0.0f);
    while (rig.samples < 48000 * 2)
        rig.render();
    // Engine slot 2 matches type 2, the step LFO.
    auto& step = dynamic_cast<KwMod_StepLfoEngine<float>&> (rig.handler.getUnit (0).getEngine (2));
    EXPECT_GT (step.getCycleCount(), 0);

    rig.set ("mod_unit1_type", 0.0f);
    // One block on the LFO moves its phase away from its start, so the later equality shows that
    // reset left the LFO alone.
    rig.render();
    const float lfoPhase = lfoOf (rig.handler, 0).getPhasor().phase;

    rig.handler.reset();
    EXPECT_EQ (step.getCycleCount(), 0);
    EXPECT_EQ (lfoOf (rig.handler, 0).getPhasor().phase, lfoPhase);
}

TEST (ModHandler, DisplayValuesArePublishedAboutEveryFortyMilliseconds)
{
    HandlerRig rig;
    // 40 ms at 48 kHz is 1920 samples and the interval is one less, 1919; at 44.1 kHz it is 1764 −
    // 1 = 1763.
    EXPECT_EQ (rig.handler.getDisplayInterval(), 1919);

    rig.render();
    // The first block publishes at once and reloads the countdown to the full interval.
    EXPECT_EQ (rig.handler.getDisplayCountdown(), 1919);
    std::vector<int> countdowns;
    for (int b = 0; b < 5; ++b)
    {
        rig.render();
        countdowns.push_back (rig.handler.getDisplayCountdown());
    }
    // Each 512-sample block takes 512 off: 1919 → 1407 → 895 → 383. The next block goes past zero,
    // publishes, and reloads to exactly 1919, dropping the 129-sample overshoot, so values appear
    // every fourth block, 2048 samples apart.
    EXPECT_EQ (countdowns, (std::vector<int> { 1407, 895, 383, 1919, 1407 }));

    HandlerRig at44;
    // Re-preparing at another rate recomputes the interval.
    at44.handler.prepare ({ 44100.0, 512, 2 });
    EXPECT_EQ (at44.handler.getDisplayInterval(), 1763);

    // A peak above 1 is published as 1.
    HandlerRig loud;
    // Unit 1 is on by default, so its MPE table of 1.5 reaches the display, where it is limited to
    // 1.
    loud.set ("mod_unit1_type", 3.0f);
    const std::vector<float> high (ModMpeData::tableSize, 1.5f);
    loud.records.mpe[0].setTable (high.data(), (int) high.size());
    loud.render();
    EXPECT_EQ (loud.display (0), 1.0f);
}

TEST (ModHandler, KnobMacrosGlideOverTenMillisecondsAndButtonsSwitchAtTheBlock)
{
    HandlerRig rig;
    // With unit 1 off, channel 0 stays at zero, while the macros are still written.
    rig.set ("mod_unit1_onoff", 0.0f);   // the macros render with every unit off
    // This block renders every macro at 0, which gives the glide its start value.
    rig.render();
    rig.set ("mod_macro1", 1.0f);
    rig.set ("mod_macro5", 1.0f);
    rig.set ("mod_macro8", 1.0f);
    const auto& out = rig.render();

    // Macro 1 on channel 4 glides: it starts near 0 and first reaches 1 at index 478, after 479
    // steps (about 10 ms at 48 kHz). Macros 5 and 8, on channels 8 and 11, hold 1 from sample 0,
    // and the untouched macro 2 on channel 5 stays 0.
    EXPECT_LT (out.getSample (4, 0), 0.01f);
    EXPECT_LT (out.getSample (4, 477), 1.0f);
    EXPECT_EQ (out.getSample (4, 478), 1.0f);    // 479 steps at 48 kHz
    EXPECT_EQ (out.getSample (4, 511), 1.0f);
    EXPECT_EQ (out.getSample (8, 0), 1.0f);
    EXPECT_EQ (out.getSample (11, 0), 1.0f);
    EXPECT_EQ (out.getSample (5, 100), 0.0f);
    EXPECT_EQ (out.getSample (0, 100), 0.0f);
}

TEST (ModHandler, BlocksBeyondThePreparedSizeNeitherOverrunNorLeaveGarbage)
{
    // Prepared for 256 samples, then asked for 8192, 32 times that size. The last sample must
    // still carry the constant LFO and the macro.
    HandlerRig rig (48000.0, 256);
    rig.set ("mod1_lfo_wid", 0.0f);
    rig.set ("mod_macro5", 1.0f);
    const auto& out = rig.render (8192);
    EXPECT_EQ (out.getSample (0, 8191), 0.5f);
    EXPECT_EQ (out.getSample (8, 8191), 1.0f);

    ModRecordSet set;
    // Never prepared: rendering must leave the cleared buffer at zero.
    KwVarn2_ModHandler<float> unprepared (set.records());
    juce::AudioBuffer<float> buffer (12, 64);
    buffer.clear();
    unprepared.renderBlock (0.0f, juce::dsp::AudioBlock<float> (buffer), true, -1, false, 64);
    EXPECT_EQ (buffer.getSample (0, 63), 0.0f);
}

//==============================================================================
TEST (ModHandlerInProcessor, AUnitsOutputReachesTheModulationBufferAndTheDisplay)
{
    // PlayingProcessor runs the whole plug-in; the test reads the main engine's modulation buffer
    // after four blocks.
    PlayingProcessor host (48000.0);
    host.processor.setParameterValue ("mod1_lfo_wid", 0.0f);
    // The normalised offset maps 0 to −1 and 1 to +1, so 0.75 is +0.5, which lifts the width-0
    // constant 0.5 to 1.0.
    host.processor.setParameterValue ("mod1_lfo_offst", 0.75f);   // 0.5 + 0.5
    host.processor.setParameterValue ("mod_macro2", 0.4f);
    host.runBlocks (4);

    const auto& channels = host.processor.getMainEngine()->getModulationBuffer();
    EXPECT_FLOAT_EQ (channels.getSample (0, 10), 1.0f);
    // Macro 2 arrives on channel 5.
    EXPECT_FLOAT_EQ (channels.getSample (5, 10), 0.4f);
    EXPECT_NEAR (host.processor.modUnitDisplayValues[0].load(), 1.0f, 1.0e-6f);
}

TEST (ModHandlerInProcessor, AModulatedShuffleMovesTheNotesWithTheUnit)
{
    // Runs the processor twice, identical except for the shuffle routing, and returns the sample
    // positions of the note-ons over 200 blocks.
    auto noteOnsWithUnitOutput = [] (bool modulated)
    {
        PlayingProcessor host (48000.0);
        host.processor.setParameterValue ("mod1_lfo_wid", 0.0f);
        host.processor.setParameterValue ("mod1_lfo_offst", 0.75f);   // unit 1 holds 1.0
        if (modulated)
        {
            // The shuffle's first slot takes unit 1 at full depth.
            auto& shuffle = host.processor.getMainEngine()->getSeqCtrl().snapshots[0].shuffle;
            // Source 1 is unit 1, held at 1.0. updateModActive runs after both fields are written,
            // so it sees the new source and depth.
            shuffle.modSource[0] = 1;
            shuffle.modDepth[0] = 1.0f;
            shuffle.updateModActive();
        }
        std::vector<long long> noteOns;
        host.runBlocks (200, &noteOns);
        return noteOns;
    };

    const auto straight = noteOnsWithUnitOutput (false);
    const auto swung = noteOnsWithUnitOutput (true);
    ASSERT_GT (straight.size(), 8u);
    ASSERT_GT (swung.size(), 8u);
    EXPECT_NE (straight, swung);
    // Note 2 stays within 100 samples of its straight position, while note 3 moves more than 1000
    // samples later.
    EXPECT_NEAR ((double) swung[2], (double) straight[2], 100.0);   // the first step of a pair stays
    EXPECT_GT (swung[3] - straight[3], 1000);                       // the second comes later
}

TEST (ModDisplayRelay, CopiesWhatTheEnginesPublishIntoTheValuesPanelsListenTo)
{
    ModRecordSet records;
    ModDisplayRelay relay (records.records());

    // Each kind publishes through its own atomic field; relay copies these into the juce::Value
    // members that panels listen to.
    records.lfo[1].displayPhase = 0.25;
    records.probLfo[2].displayOutput = 0.5;
    records.stepLfo[3].displayStep = 7;
    records.mpe[0].displayPosition = 0.75;
    relay.relay();

    EXPECT_EQ ((double) records.lfo[1].phaseValue.getValue(), 0.25);
    EXPECT_EQ ((double) records.probLfo[2].outputValue.getValue(), 0.5);
    EXPECT_EQ ((int) records.stepLfo[3].currentStepValue.getValue(), 7);
    EXPECT_EQ ((double) records.mpe[0].positionValue.getValue(), 0.75);

    // Unchanged publications leave the values alone (no needless notifications).
    records.lfo[1].phaseValue = 0.9;
    relay.relay();
    EXPECT_EQ ((double) records.lfo[1].phaseValue.getValue(), 0.9);
}
