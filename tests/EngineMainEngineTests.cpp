// The engines inside the main engine, driven by a fake play head: they play
// on the clock's step grid with the lengths the gate gives, in the mode selected.
#include "SequencerTestRig.h"
#include "engine/seq/SeqEngineList.h"
#include "engine/seq/AcidSeqData.h"
#include "engine/seq/DarkSeqData.h"
#include "engine/seq/HexaSeqData.h"
#include "engine/seq/M5816SeqData.h"
#include "engine/seq/Step16SeqData.h"

#include <gtest/gtest.h>

namespace
{
// A played note as pairNotes builds it: on and off are sample positions, and off is -1 when no
// matching note-off follows.
struct PlayedNote
{
    int number;
    long long on, off;
};

// Each note-on is paired with the first later note-off of the same number. Events are scanned in
// the order the rig returns them, so that order must follow sample position.
std::vector<PlayedNote> pairNotes (const std::vector<RigEvent>& events)
{
    std::vector<PlayedNote> notes;
    for (size_t i = 0; i < events.size(); ++i)
    {
        if (! events[i].isNoteOn())
            continue;
        long long off = -1;
        for (size_t j = i + 1; j < events.size() && off < 0; ++j)
            if (events[j].isNoteOff() && events[j].data1 == events[i].data1)
                off = events[j].position;
        notes.push_back ({ events[i].data1, events[i].position, off });
    }
    return notes;
}

// The five models get their parameter ids and pitches through parameterChanged, without a
// processor. Dark takes normalised pitches ((s - 1) % 13) / 12; the other four take semitones 0 to
// 12, and hexa gets seven of them.
struct EngineModels
{
    EngineModels()
    {
        acid.buildParameterIds();
        step16.buildParameterIds();
        hexa.buildParameterIds();
        dark.buildParameterIds();
        m5816.buildParameterIds();
        for (int s = 1; s <= 16; ++s)
        {
            dark.parameterChanged ("darkseq_pitch" + juce::String (s), ((s - 1) % 13) / 12.0, 0);
            m5816.parameterChanged ("m5816_pitch" + juce::String (s), (s - 1) % 13, 0);
            acid.parameterChanged ("seq_pitch" + juce::String (s), (s - 1) % 13, 0);
            step16.parameterChanged ("step16_pitch" + juce::String (s), (s - 1) % 13, 0);
        }
        for (int n = 1; n <= 7; ++n)
            hexa.parameterChanged ("hexa_pitch" + juce::String (n), n - 1, 0);
    }

    AcidSeqData acid;
    Step16SeqData step16;
    HexaSeqData hexa;
    DarkSeqData dark;
    M5816SeqData m5816;
};
} // namespace

TEST (EnginesInTheMainEngine, PlayOnTheStepGridWithTheirPitchesAndGateLengths)
{
    struct Case { int mode; std::vector<int> numbers; };
    // Mode 4 is the only case whose expected notes go round a ring: 48 to 54 once, then 49 to 54.
    // Every other mode plays the sixteen pitches in order.
    const Case cases[] = {
        { 0, { 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 48, 49, 50 } },
        { 1, { 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 48, 49, 50 } },
        { 2, { 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 48, 49, 50 } },
        { 3, { 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 48, 49, 50 } },
        { 4, { 48, 49, 50, 51, 52, 53, 54, 49, 50, 51, 52, 53, 54, 49, 50, 51 } },
    };

    // The grid as the recording engine sees it in the same transport.
    SequencerTestRig reference;
    // A rig built with its defaults gives the sample positions of the step grid; note i of each
    // engine must start exactly there.
    const auto referenceOns = SequencerTestRig::noteOnPositions (reference.runSamples (44100 * 2));
    ASSERT_GE (referenceOns.size(), 16u);

    for (const auto& c : cases)
    {
        EngineModels models;
        SequencerTestRig rig (44100.0, 512, 120.0, createSeqEngineList ({ &models.acid, &models.step16, &models.hexa,
                                                                                             &models.dark, &models.m5816 }));
        rig.seqCtrl.parameterChanged ("seq_mode", (double) c.mode, 0);

        const auto notes = pairNotes (rig.runSamples (44100 * 2));
        ASSERT_GE (notes.size(), 16u) << "mode " << c.mode;

        // 120 bpm at 44.1 kHz: 45.93 samples per tick, 120 ticks per step, gate 0.5.
        const auto length = (long long) (45.93 * 120.0 * 0.5);
        for (size_t i = 0; i < 16; ++i)
        {
            EXPECT_EQ (notes[i].number, c.numbers[i]) << "mode " << c.mode << " note " << i;
            EXPECT_EQ (notes[i].on, referenceOns[i]) << "mode " << c.mode << " note " << i;
            // A note with no note-off has off = -1, so its length is far from 2755 and this check
            // fails.
            EXPECT_NEAR ((double) (notes[i].off - notes[i].on), (double) length, 8.0) << "mode " << c.mode << " note " << i;
        }
    }
}
