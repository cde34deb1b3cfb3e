// The exact bytes of the host chunk. Hosts keep chunks in their projects and in their
// undo histories and compare them to tell whether anything changed, so the chunk of a
// given state must stay the same byte for byte, however it is written or read.
#include "HostRun.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/StateChunk.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Processor = Kwvarnolt2_freeAudioProcessor;

juce::MemoryBlock chunkOf (Processor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

// 64-bit FNV-1a: enough to tell two chunks apart, and short enough to record.
juce::String digestOf (const juce::MemoryBlock& chunk)
{
    juce::uint64 hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < chunk.getSize(); ++i)
        hash = (hash ^ (juce::uint8) chunk[i]) * 0x100000001b3ull;
    return juce::String (chunk.getSize()) + " " + juce::String::toHexString ((juce::int64) hash);
}

juce::String recordedDigest (const juce::String& stateName)
{
    juce::StringArray lines;
    lines.addLines (juce::File (KW_TEST_SOURCE_DIR).getChildFile ("golden").getChildFile ("StateChunkDigests.txt").loadFileAsString());
    for (const auto& line : lines)
        if (line.upToFirstOccurrenceOf (":", false, false) == stateName)
            return line.fromFirstOccurrenceOf (": ", false, false);
    return {};
}

// Every host parameter but the snapshot and the mode to a value of a fixed sequence.
void moveEveryParameter (Processor& processor, juce::Random& random)
{
    for (int i = 0; i < processor.getNumRegisteredParameters(); ++i)
        if (i != ParameterList::snapshotIndex && i != ParameterList::seqModeIndex)
            processor.getParameters()[i]->setValueNotifyingHost (random.nextFloat());
}

void changeTheTrees (Processor& processor)
{
    processor.setPresetName (juce::CharPointer_UTF8 ("Nacht & \"Tag\" <\xc3\xbc\x62\x65r> \xe2\x99\xab 'n' \t end"));
    processor.uiStateTree.setProperty ("bottompanel", 3, nullptr);
    processor.uiStateTree.setProperty ("macrobutton_mode2", 1, nullptr);
    processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:30 20 90 10", nullptr);
    processor.midiFxTree.setProperty ("viewposfactorx", 0.3125, nullptr);
    processor.midiFxTree.setProperty ("midifx_scalelabel", "Dorian & more", nullptr);
    processor.scaleTree.setProperty ("scale_map", "SCALE:0 0 2 3 3 5 5 7 7 9 10 10", nullptr);
    processor.modMpeData[1].pointsTree.setProperty ("points", "0 0.5 1", nullptr);

    float ramp[ModMpeData::tableSize];
    for (int i = 0; i < ModMpeData::tableSize; ++i)
        ramp[i] = (float) i / (float) (ModMpeData::tableSize - 1);
    processor.modMpeData[2].setTable (ramp, ModMpeData::tableSize);
}

struct StateCase
{
    const char* name;
    std::function<void (Processor&)> setUp;
};

const StateCase stateCases[] = {
    { "default", [] (Processor&) {} },
    { "every parameter and tree moved", [] (Processor& p)
        {
            juce::Random random (12);
            moveEveryParameter (p, random);
            changeTheTrees (p);
        } },
    { "every snapshot of Step16 different", [] (Processor& p)
        {
            juce::Random random (34);
            p.setParameterValue ("seq_mode", 3.0f);
            for (int snapshot = 0; snapshot < SnapshotModel::numSnapshots; ++snapshot)
            {
                p.setParameterValue ("snapshot_snap", (float) snapshot);
                moveEveryParameter (p, random);
            }
            p.setParameterValue ("snapshot_snap", 7.0f);
        } },
};
} // namespace

TEST (StateChunkBytes, EachStateWritesItsRecordedChunk)
{
    for (const auto& state : stateCases)
    {
        Processor processor;
        state.setUp (processor);
        const auto chunk = chunkOf (processor);
        EXPECT_EQ (digestOf (chunk), recordedDigest (state.name)) << state.name;

        // The framework's own writer, given the document it reads from the chunk,
        // writes the very same bytes.
        const auto document = StateChunk::read (chunk.getData(), (int) chunk.getSize());
        ASSERT_NE (document, nullptr) << state.name;
        juce::MemoryBlock writtenByFramework;
        StateChunk::write (*document, writtenByFramework);
        EXPECT_EQ (writtenByFramework, chunk) << state.name;
    }
}

TEST (StateChunkBytes, LoadingAChunkAndSavingAgainGivesTheSameBytes)
{
    juce::TemporaryFile loaded (".chunk"), savedByHost (".chunk");

    for (const auto& state : stateCases)
    {
        juce::MemoryBlock chunk;
        {
            Processor original;
            state.setUp (original);
            chunk = chunkOf (original);
        }

        // Into a new instance on this (the message) thread...
        {
            Processor reloaded;
            reloaded.setStateInformation (chunk.getData(), (int) chunk.getSize());
            EXPECT_EQ (chunkOf (reloaded), chunk) << state.name;
        }

        // ...and through the VST 2 entry, from the host's thread.
        ASSERT_TRUE (loaded.getFile().replaceWithData (chunk.getData(), chunk.getSize()));
        const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "0", "--quiet",
                                    "--load-state", loaded.getFile().getFullPathName(),
                                    "--save-state", savedByHost.getFile().getFullPathName() });
        ASSERT_EQ (run.exitCode, 0) << run.output;

        juce::MemoryBlock saved;
        ASSERT_TRUE (savedByHost.getFile().loadFileAsData (saved));
        EXPECT_EQ (digestOf (saved), recordedDigest (state.name)) << state.name;
    }
}
