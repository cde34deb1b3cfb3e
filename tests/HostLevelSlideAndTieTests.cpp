// Slides and ties through the VST 2 entry: how a tied note ends must not depend on
// where the host's blocks begin, or a synth glides on some slides and not on others.
#include "HostRun.h"

#include "PluginStateChunk.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
struct PlayedNote
{
    int key;
    int64_t on, off;
};

// The notes of kwhost's listing, each note-on with the next note-off of its key, by note-on.
std::vector<PlayedNote> playedNotes (const juce::String& output)
{
    std::vector<PlayedNote> notes;
    std::map<int, size_t> sounding;
    for (const auto& e : listedNoteEvents (output))
    {
        if (e.on)
        {
            sounding[e.key] = notes.size();
            notes.push_back ({ e.key, e.sample, -1 });
        }
        else if (const auto found = sounding.find (e.key); found != sounding.end())
        {
            notes[found->second].off = e.sample;
            sounding.erase (found);
        }
    }
    return notes;
}

// An Acid pattern of slides into other keys and ties into the same key, some of them
// in a row: step by step its pitch and whether it slides into the next step.
struct Step
{
    int pitch;
    bool slide;
};

constexpr Step pattern[16] = {
    { 0, true }, { 3, false },                  // a slide into another key
    { 5, true }, { 7, true }, { 7, false },     // a slide, then a tie into the same key
    { 10, true }, { 12, false },
    { 2, true }, { 2, true }, { 4, false },     // a tie, then a slide out of the continued note
    { 6, true }, { 6, false },
    { 9, true }, { 11, false },
    { 1, true }, { 1, true },                   // a tie, then a slide into the next bar
};

juce::MemoryBlock patternState (float gate)
{
    std::vector<std::pair<juce::String, float>> values { { "seq_gate", gate } };
    for (int i = 0; i < 16; ++i)
    {
        values.push_back ({ "seq_pitch" + juce::String (i + 1), (float) pattern[i].pitch });
        values.push_back ({ "seq_sld" + juce::String (i + 1), pattern[i].slide ? 1.0f : 0.0f });
    }
    return stateWith (values);
}

// What the pattern plays: for every note, the steps (counted from the play's start) it
// spans, ending with the step that ends it.
struct PatternNote
{
    int firstStep, lastStep;
    bool slidesIntoAnotherKey;
};

std::vector<PatternNote> patternNotes (int steps)
{
    std::vector<PatternNote> notes;
    for (int step = 0; step < steps; ++step)
    {
        const auto& previous = pattern[(step + 15) % 16];
        if (step > 0 && previous.slide && previous.pitch == pattern[step % 16].pitch)
            notes.back().lastStep = step;
        else
            notes.push_back ({ step, step, false });
    }
    for (auto& note : notes)
    {
        const auto& last = pattern[note.lastStep % 16];
        note.slidesIntoAnotherKey = last.slide && pattern[(note.lastStep + 1) % 16].pitch != last.pitch;
    }
    return notes;
}
} // namespace

TEST (HostLevelSlideAndTie, ATiedNoteEndsTheSameWhereverTheHostsBlocksBegin)
{
    // Three bars at 44.1 kHz and 120 bpm; the notes that begin in the first two are
    // checked, so that the stop at the end cuts none of them.
    const int blockSizes[] = { 64, 256, 512, 1024, 2048 };
    const auto expectedNotes = patternNotes (32);

    for (const float gate : { 0.5f, 0.25f })
    {
        const auto state = patternState (gate);
        std::vector<PlayedNote> first;
        for (const int blockSize : blockSizes)
        {
            SCOPED_TRACE ("gate " + juce::String (gate) + ", blocks of " + juce::String (blockSize));
            juce::TemporaryFile midiFile (".mid");
            const auto run = playState (state, midiFile.getFile(), { "--bars", "3", "--block", juce::String (blockSize) });
            ASSERT_EQ (run.exitCode, 0) << run.output;

            auto notes = playedNotes (run.output);
            ASSERT_GT (notes.size(), expectedNotes.size());
            notes.resize (expectedNotes.size() + 1);   // and the note that follows the last one

            // A plain step's note, as long as any step's own note of this gate.
            const auto plainLength = notes[1].off - notes[1].on;

            for (size_t i = 0; i < expectedNotes.size(); ++i)
            {
                const auto& expected = expectedNotes[i];
                const auto& note = notes[i];
                SCOPED_TRACE ("the note of step " + juce::String (expected.firstStep + 1));
                EXPECT_EQ (note.key, 48 + pattern[expected.firstStep % 16].pitch);
                ASSERT_GT (note.off, note.on);

                const auto& next = notes[i + 1];
                if (expected.slidesIntoAnotherKey)
                {
                    EXPECT_GT (note.off, next.on) << "a slide the synth cannot glide";
                }
                else if (expected.lastStep > expected.firstStep)
                {
                    // The step that continues the note, between its first step and the next note's.
                    const auto steps = expected.lastStep - expected.firstStep;
                    const auto continuingStep = (double) note.on + (double) (next.on - note.on) * steps / (steps + 1);
                    EXPECT_NEAR ((double) note.off, continuingStep + (double) plainLength, 2.0)
                        << "the tie does not end where its last step's own note would";
                }
            }

            if (first.empty())
            {
                first = notes;
                continue;
            }

            for (size_t i = 0; i < notes.size() - 1; ++i)
            {
                SCOPED_TRACE ("the note of step " + juce::String (expectedNotes[i].firstStep + 1));
                EXPECT_NEAR ((double) notes[i].on, (double) first[i].on, 1.0);
                EXPECT_NEAR ((double) notes[i].off, (double) first[i].off, 1.0);
            }
        }
    }
}
