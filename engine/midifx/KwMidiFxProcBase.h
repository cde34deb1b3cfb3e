#pragma once

#include "engine/ModCurveTables.h"
#include "engine/NoteOffEvent.h"
#include "engine/SeqNote.h"
#include "engine/midifx/FxNoteRecords.h"
#include "engine/midifx/MidiFxDataModelBase.h"
#include "engine/MidiMapEvent.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <vector>

class NoteOutput;

// Interface of the effects rack and of every MIDI effect engine. Effects work on
// the block's generated notes in place and may add harmonies and echoes; audio is
// never processed.
class KwMidiFxProcBase : public juce::dsp::ProcessorBase
{
public:
    using ModBlock = juce::dsp::AudioBlock<float>;

    KwMidiFxProcBase() = default;
    ~KwMidiFxProcBase() override = default;

    void prepare (const juce::dsp::ProcessSpec&) override {}
    void process (const juce::dsp::ProcessContextReplacing<float>&) override {}
    void reset() override {}

    // The rack's per-block entry (overridden by the rack only).
    virtual void processRack (juce::MidiBuffer& /*hostMidi*/, juce::MidiBuffer& /*outputBuffer*/, NoteOutput* /*noteOutput*/,
                              std::vector<SeqNote>& /*notes*/, const ModBlock& /*modBlock*/,
                              const std::vector<MidiMapEvent>& /*midiMapEvents*/, int32_t /*channel*/,
                              double /*samplesPerQuarter*/, int32_t /*numSamples*/) {}

    // One effect's work on one block.
    virtual void processEffect (juce::MidiBuffer& /*outputBuffer*/, std::vector<SeqNote>& /*notes*/,
                                std::vector<FxNote>& /*extraNotes*/, std::vector<FxNote>& /*echoNotes*/,
                                const ModBlock& /*modBlock*/, const std::vector<MidiMapEvent>& /*midiMapEvents*/,
                                double /*samplesPerQuarter*/, int32_t /*channel*/, int32_t /*numSamples*/) {}

    // After the block's note-ons: ends what the rack (or the echo) started.
    virtual void processTail (juce::MidiBuffer& /*outputBuffer*/, const std::vector<NoteOffEvent>& /*noteOffs*/,
                              std::vector<EchoNoteOff>& /*echoNoteOffs*/, int32_t /*channel*/, int32_t /*numSamples*/) {}

    // Combined value of a control's two modulation slots, within -0.999999..0.999999:
    // each slot with a source 1..12 and a depth other than 0 adds the shaped depth
    // times its source, read at sampleIndex or, for sampleIndex < 0, the source's
    // largest value in the block.
    float sumModulation (const ModBlock& modBlock, int32_t source1, float depth1,
                         int32_t source2, float depth2, int32_t sampleIndex) const noexcept;
    float sumModulation (const ModBlock& modBlock, const ModulatedValue& control, int32_t sampleIndex) const noexcept;

    // The sample at which effects read their modulation: the first note placed after
    // the block's first sample, or -1 (the block maximum) when there is none.
    static int32_t modulationSampleIndex (const std::vector<SeqNote>& notes, int32_t numSamples) noexcept;

    static bool isLive (const SeqNote& note) noexcept { return note.noteNumber >= 0 && note.sampleOffset >= 0; }

    // Calls fn (noteNumber, velocity) for every live generated note, then every live
    // extra note and every live echo note, in list order.
    template <typename Fn>
    static void forEachLiveNote (std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                 std::vector<FxNote>& echoNotes, Fn&& fn)
    {
        for (auto& note : notes)
            if (isLive (note))
                fn (note.noteNumber, note.velocity);

        for (auto* list : { &extraNotes, &echoNotes })
            for (auto& note : *list)
                if (note.isLive())
                    fn (note.noteNumber, note.velocity);
    }

    // Moves every live note by the given number of semitones, held within 0..127.
    static void shiftLiveNotes (std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                std::vector<FxNote>& echoNotes, int32_t semitones);

protected:
    juce::SharedResourcePointer<ModCurveTables> curveTables;

private:
    JUCE_DECLARE_NON_COPYABLE (KwMidiFxProcBase)
};
