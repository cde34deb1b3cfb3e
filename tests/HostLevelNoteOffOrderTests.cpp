// A note cut short at the very sample where a new note of its key starts, through the
// VST 2 entry: the cut note's note-off must reach the synth ahead of the new note-on,
// or it ends the new note instead and the synth plays nothing there.
#include "HostRun.h"

#include "PluginStateChunk.h"

#include <gtest/gtest.h>

namespace
{
// The note events of kwhost's listing from sample `from` up to `to`, in the order the
// plug-in sent them, as "on 48@5120" and "off 48@6144".
juce::String noteEventsBetween (const juce::String& output, int64_t from, int64_t to)
{
    juce::StringArray events;
    for (const auto& e : listedNoteEvents (output))
        if (e.sample >= from && e.sample < to)
            events.add (juce::String (e.on ? "on " : "off ") + juce::String (e.key) + "@" + juce::String (e.sample));
    return events.joinIntoString (" ");
}

// The host's note-on of a key at a sample, as live input.
juce::StringArray noteIn (int64_t sample, int key)
{
    return { "--midi-in", juce::String (sample) + ",144," + juce::String (key) + ",100" };
}

juce::StringArray operator+ (juce::StringArray a, const juce::StringArray& b)
{
    a.addArray (b);
    return a;
}
} // namespace

TEST (HostLevelNoteOrder, ANoteCutWhereANewNoteOfItsKeyStartsEndsAheadOfIt)
{
    // 44.1 kHz, 120 bpm and blocks of 512 samples unless a case says otherwise; every
    // step of the default pattern plays key 48 for 2749 samples.
    const auto trigger = stateWith ({ { "miditrig_onoff", 1.0f }, { "miditrig_mode", 2.0f } });
    const auto triggerWithHarmony = stateWith ({ { "miditrig_onoff", 1.0f }, { "miditrig_mode", 2.0f },
                                                 { "fx_harm_pshift1", 12.0f } }, "MIDIFX:30");

    struct Case
    {
        const char* what;
        juce::MemoryBlock state;
        juce::StringArray options;
        int64_t from, to;
        const char* expected;
    };

    const Case cases[] = {
        { "one step per trigger note, the notes at sample 0 of blocks 10, 12 and 14", trigger,
          noteIn (5120, 48) + noteIn (6144, 48) + noteIn (7168, 48) + juce::StringArray { "--bars", "1" }, 0, 20000,
          "on 48@5120 off 48@6144 on 48@6144 off 48@7168 on 48@7168 off 48@9917" },
        { "the harmonizer's notes an octave up cut where the next one starts, as the notes themselves",
          triggerWithHarmony, noteIn (5120, 48) + noteIn (6144, 48) + juce::StringArray { "--bars", "1" }, 0, 20000,
          "on 60@5120 on 48@5120 off 60@6144 on 60@6144 off 48@6144 on 48@6144 off 60@8892 off 48@8893" },
        { "the clock from 7 to 6 at sample 0 of block 100: a step at once while the last note sounds", {},
          { "--bars", "1", "--set-param", "51200,1," + juce::String (6.0 / 9.0, 7) }, 49000, 55125,
          "on 48@49618 off 48@51200 on 48@51200 off 48@55122" },
        { "full shuffle and gate: the bar's first step at sample 0 of a block while the late step before it sounds",
          stateWith ({ { "seq_shuffle", 1.0f }, { "seq_gate", 1.0f } }),
          { "--bars", "2", "--rate", "48000", "--tempo", "125" }, 88000, 98000,
          "on 48@88986 off 48@92160 on 48@92160 off 48@97912" },
        // As they were: a note at sample 4 ends the cut one at sample 0, ahead of it anyway,
        // and a tie to another key overlaps the next note.
        { "a trigger note at sample 4 of a block", trigger,
          noteIn (5120, 48) + noteIn (6148, 48) + juce::StringArray { "--bars", "1" }, 0, 20000,
          "on 48@5120 off 48@6144 on 48@6148 off 48@8897" },
        { "a tie from key 48 to key 50", stateWith ({ { "seq_sld1", 1.0f }, { "seq_pitch2", 2.0f } }),
          { "--bars", "1" }, 0, 7000, "on 48@0 on 50@5513 off 48@6200" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::TemporaryFile stateFile (".chunk");
        juce::StringArray arguments { KW_TEST_PLUGIN_PATH };
        if (! c.state.isEmpty())
        {
            ASSERT_TRUE (stateFile.getFile().replaceWithData (c.state.getData(), c.state.getSize()));
            arguments.addArray ({ "--load-state", stateFile.getFile().getFullPathName() });
        }

        const auto run = runHost (arguments + c.options);
        ASSERT_EQ (run.exitCode, 0) << run.output;
        EXPECT_EQ (noteEventsBetween (run.output, c.from, c.to), juce::String (c.expected));
    }
}
