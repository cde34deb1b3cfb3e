// The modulation units running inside the built plug-in, driven through its VST 2
// entry by our command-line host, with host blocks larger than any phase buffer.
#include "HostRun.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

// Saves a chunk with units 2 to 4 switched on as types 1, 2 and 3, plus further unit and macro
// settings. It then plays two bars at 96 kHz with blocks of 8192, 5000 and 64 samples. Each run
// must exit with 0, report the bars played and print note-ons.
TEST (ModulationHost, EveryUnitKindRunsThroughTheEntryWithLargeBlocks)
{
    juce::TemporaryFile chunkFile (".chunk"), midiFile (".mid");
    {
        Kwvarnolt2_freeAudioProcessor processor;
        const std::pair<const char*, float> settings[] = {
            { "mod_unit2_onoff", 1.0f }, { "mod_unit2_type", 1.0f }, { "mod_unit3_onoff", 1.0f },
            { "mod_unit3_type", 2.0f }, { "mod_unit4_onoff", 1.0f }, { "mod_unit4_type", 3.0f },
            { "mod1_lfo_jit", 0.5f }, { "mod1_lfo_sync", 1.0f }, { "mod2_plfo_raterngonoff", 1.0f },
            { "mod4_orvex_sync", 1.0f }, { "mod_macro1", 0.7f }, { "mod_macro6", 1.0f },
        };
        for (const auto& setting : settings)
            processor.setParameterValue (setting.first, setting.second);

        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        ASSERT_TRUE (chunkFile.getFile().replaceWithData (chunk.getData(), chunk.getSize()));
    }

    // 5000 is not a power of two, so its block edges fall at different places from the other
    // sizes.
    for (const char* block : { "8192", "5000", "64" })
    {
        const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "2", "--tempo", "128", "--rate", "96000",
                                    "--block", block, "--load-state", chunkFile.getFile().getFullPathName(),
                                    "--midi-out", midiFile.getFile().getFullPathName() });
        ASSERT_EQ (run.exitCode, 0) << block << "\n" << run.output;
        EXPECT_TRUE (run.output.contains ("played 2.00 bars at 128.00 bpm")) << run.output;
        EXPECT_TRUE (run.output.contains ("note-on")) << block;
    }
}

TEST (ModulationHost, AMacroOnTheShuffleSlotMovesTheNotesThroughTheEntry)
{
    // The shuffle's first slot takes macro 1; with the macro at 0 the grid stays
    // straight, with the macro at 1 the off-beat steps move.
    auto notePositions = [] (float macroValue)
    {
        juce::TemporaryFile chunkFile (".chunk");
        {
            Kwvarnolt2_freeAudioProcessor processor;
            // Source value 5 selects macro 1.
            processor.setParameterValue ("seq_shuffle_modsrc1", 5.0f);   // macro 1
            processor.setParameterValue ("seq_shuffle_moddep1", 1.0f);
            processor.setParameterValue ("mod_macro1", macroValue);

            juce::MemoryBlock chunk;
            processor.getStateInformation (chunk);
            chunkFile.getFile().replaceWithData (chunk.getData(), chunk.getSize());
        }

        const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "1", "--load-state", chunkFile.getFile().getFullPathName() });
        EXPECT_EQ (run.exitCode, 0) << run.output;
        return noteOnSamplePositions (run.output);
    };

    const auto straight = notePositions (0.0f);
    const auto swung = notePositions (1.0f);
    ASSERT_GE (straight.size(), 8);
    // Both runs play the same number of notes and the first lands on the same sample; only later
    // notes move.
    ASSERT_EQ (straight.size(), swung.size());
    EXPECT_EQ (straight[0], swung[0]);
    EXPECT_NE (straight, swung);
}
