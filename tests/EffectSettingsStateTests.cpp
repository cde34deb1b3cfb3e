// Effect settings in the host chunk: what the effect engines read after a load,
// and the effect lock keeping the current effects across one.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Processor = Kwvarnolt2_freeAudioProcessor;

// Builds the chunk from a separate processor, with five effect settings moved off their defaults,
// one for each engine, so each one can be told apart after a load.
juce::MemoryBlock chunkWithEffects()
{
    Processor source;
    source.setParameterValue ("fx_necho_repeat", 5.0f);
    source.setParameterValue ("fx_ccctrl_target3", 20.0f);
    source.setParameterValue ("fx_chance_tarkey4", 0.0f);
    source.setParameterValue ("fx_midictrl_pb", -0.5f);
    source.setParameterValue ("fx_vel_rnglo_moddep2", 0.25f);
    juce::MemoryBlock chunk;
    source.getStateInformation (chunk);
    return chunk;
}
} // namespace

TEST (EffectSettingsState, TheEnginesReadTheLoadedSettingsUnlessTheEffectsAreLocked)
{
    const auto chunk = chunkWithEffects();

    Processor loaded;
    loaded.setStateInformation (chunk.getData(), (int) chunk.getSize());
    // One-based parameter names land on zero-based engine slots: target3 is slots[2] and tarkey4
    // is targetKeys[3]; clearing that key also sets keysChanged.
    EXPECT_EQ (loaded.midiFxNoteEchoData.repeatCount.load(), 5.0f);
    EXPECT_EQ (loaded.midiFxCcData.slots[2].ccTarget.load(), 20);
    EXPECT_FALSE (loaded.midiFxNoteChanceData.targetKeys[3].load());
    EXPECT_TRUE (loaded.midiFxNoteChanceData.keysChanged.load());
    EXPECT_EQ (loaded.midiFxMidiCtrlData.pitchBend.value.load(), -0.5f);
    EXPECT_EQ (loaded.midiFxVeloData.rangeLow.depth2.load(), 0.25f);

    // With loadAllParameters off and midifx_lock set, the load leaves the effects as they were:
    // the repeat count stays 2 rather than the chunk's 5, and the target and key keep their unset
    // values.
    Processor locked;
    locked.loadAllParameters = false;
    locked.midiFxTree.setProperty ("midifx_lock", 1, nullptr);
    locked.setParameterValue ("fx_necho_repeat", 2.0f);
    locked.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (locked.midiFxNoteEchoData.repeatCount.load(), 2.0f);
    EXPECT_EQ (locked.midiFxCcData.slots[2].ccTarget.load(), 0);
    EXPECT_TRUE (locked.midiFxNoteChanceData.targetKeys[3].load());
}
