// What a host sees of the parameters and the state through the built plug-in's
// VST 2 entry.
#include "HostRun.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

TEST (HostView, ListsEveryParameterWithItsNameAndDefault)
{
    // Runs the built plug-in in a host process with --info and compares its listing, line by line
    // and in order, with a ParameterList built here.
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--info" });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    ParameterList list;
    list.build();
    EXPECT_TRUE (run.output.contains ("parameters: " + juce::String (list.size()) + "\n"));

    juce::StringArray lines;
    lines.addLines (run.output);
    juce::StringArray parameterLines;
    for (const auto& line : lines)
        if (line.startsWith ("param "))
            parameterLines.add (line);

    ASSERT_EQ (parameterLines.size(), list.size());
    for (int i = 0; i < list.size(); ++i)
    {
        // The host prints values normalised to 0..1, so each default is converted through its
        // range and formatted with six decimals in parentheses to match the line's ending.
        const auto normalisedDefault = list.ranges[i].convertTo0to1 (list.defaults[i]);
        char expectedValue[32];
        std::snprintf (expectedValue, sizeof (expectedValue), "(%.6f)", (double) normalisedDefault);

        EXPECT_TRUE (parameterLines[i].startsWith ("param " + list.names[i] + " = ")) << parameterLines[i];
        EXPECT_TRUE (parameterLines[i].endsWith (expectedValue)) << parameterLines[i] << " expected " << expectedValue;
    }
}

TEST (HostView, AChangedStateSurvivesAChunkRoundTripInANewInstance)
{
    // State saved by one processor goes to a file, is loaded by the host into a fresh instance,
    // saved again and compared byte for byte.
    juce::TemporaryFile savedHere (".chunk"), savedByHost (".chunk");

    juce::MemoryBlock chunk;
    {
        Kwvarnolt2_freeAudioProcessor processor;
        for (const auto& [id, value] : { std::make_pair ("seq_clock", 2.0f), std::make_pair ("seq_midich", 11.0f),
                                         std::make_pair ("fx_tp", -7.0f), std::make_pair ("mod2_lfo_rate", 0.125f),
                                         std::make_pair ("fx_ccctrl_target5", 74.0f), std::make_pair ("record_leng", 8.0f) })
            processor.setParameterValue (id, value);
        processor.setPresetName ("Round Trip");
        processor.uiStateTree.setProperty ("modsnapwndw", 1, nullptr);
        processor.getStateInformation (chunk);
    }
    ASSERT_TRUE (savedHere.getFile().replaceWithData (chunk.getData(), chunk.getSize()));

    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "1", "--quiet",
                                "--load-state", savedHere.getFile().getFullPathName(),
                                "--save-state", savedByHost.getFile().getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    juce::MemoryBlock reloaded;
    ASSERT_TRUE (savedByHost.getFile().loadFileAsData (reloaded));
    // Byte equality means loading and saving changed nothing, including the values the XML checks
    // below read back.
    EXPECT_EQ (reloaded, chunk);

    // The XML text starts 8 bytes in, after a header of two 32-bit words laid out like the one
    // wrap writes below.
    const auto document = juce::XmlDocument::parse (juce::String (static_cast<const char*> (reloaded.getData()) + 8));
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getDoubleAttribute ("fx_tp"), -7.0);
    EXPECT_EQ (document->getDoubleAttribute ("seq_midich"), 11.0);
    EXPECT_EQ (document->getStringAttribute ("presetName"), "Round Trip");
}

TEST (HostView, CorruptChunksNeitherCrashNorChangeTheState)
{
    juce::TemporaryFile fresh (".chunk"), corrupt (".chunk"), afterLoad (".chunk");

    // A fresh instance, saved with no bars run, gives the reference state that every corrupt load
    // must leave unchanged.
    const auto freshRun = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "0", "--quiet", "--save-state", fresh.getFile().getFullPathName() });
    ASSERT_EQ (freshRun.exitCode, 0) << freshRun.output;
    juce::MemoryBlock freshState;
    ASSERT_TRUE (fresh.getFile().loadFileAsData (freshState));

    // Builds a chunk in the same layout: a fixed first word, a length word that may be false, the
    // UTF-8 text and a closing zero byte.
    auto wrap = [] (const juce::String& text, int lengthWord)
    {
        juce::MemoryBlock chunk;
        juce::MemoryOutputStream out (chunk, false);
        out.writeInt (0x21324356);
        out.writeInt (lengthWord);
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
        return chunk;
    };

    // Built in one go: appending to a string 200000 times copies it every time.
    const auto deep = juce::String::repeatedString ("<x>", 200000);

    // The cases are nine bytes of non-XML data, a length word of 2^30 far past the data, 200000
    // unclosed nested elements (600000 characters) and a short well-formed element whose length
    // word is correct.
    const juce::MemoryBlock cases[] = {
        juce::MemoryBlock ("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9),
        wrap ("<DUVOZAVOD2UDAZ seq_mode=", 1 << 30),
        wrap (deep, deep.length()),
        wrap ("<MidiFxRack/>", 13),
    };

    for (const auto& chunk : cases)
    {
        ASSERT_TRUE (corrupt.getFile().replaceWithData (chunk.getData(), chunk.getSize()));
        const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "1", "--quiet",
                                    "--load-state", corrupt.getFile().getFullPathName(),
                                    "--save-state", afterLoad.getFile().getFullPathName() });
        ASSERT_EQ (run.exitCode, 0) << run.output;

        juce::MemoryBlock saved;
        ASSERT_TRUE (afterLoad.getFile().loadFileAsData (saved));
        // Matching the fresh state means each load was rejected and the default state stayed in
        // place.
        EXPECT_EQ (saved, freshState);
    }
}
