/*
 * Builds test inputs and drives the effect rack in the order a running engine block uses: the
 * rack's effects, note-ons of the generated notes, the collected note-offs, the tail, then the
 * written note-offs. RackHarness inherits the nine effect models from EffectModels, so they exist
 * before its rack is built from pointers to them. Each runBlock turns the output buffer into
 * MidiEvent values at absolute sample positions and appends them to all. soundingAfter then
 * replays such a list to find notes that were never released.
 */
#pragma once

// A rack driven exactly like the main engine drives it in a running block (effects,
// note-ons of the generated notes, their note-offs, the tail), with the output
// collected at absolute sample positions, plus small builders for notes and
// modulation blocks.
#include "engine/NoteOffWriter.h"
#include "engine/NoteOutput.h"
#include "engine/midifx/KwMidiFX_MainEngine.h"
#include "engine/midifx/MidiFxCcData.h"
#include "engine/midifx/MidiFxHarmonizerData.h"
#include "engine/midifx/MidiFxMidiCtrlData.h"
#include "engine/midifx/MidiFxNoteChanceData.h"
#include "engine/midifx/MidiFxNoteEchoData.h"
#include "engine/midifx/MidiFxOctData.h"
#include "engine/midifx/MidiFxScaleData.h"
#include "engine/midifx/MidiFxTranspData.h"
#include "engine/midifx/MidiFxVeloData.h"

#include <map>
#include <vector>

// Fills only the five fields a sequencer note needs; velocity defaults to 0.8 and length to 1000
// samples.
inline SeqNote makeNote (int32_t noteId, int32_t offset, int32_t noteNumber, float velocity = 0.8f, int32_t length = 1000)
{
    SeqNote note;
    note.noteId = noteId;
    note.sampleOffset = offset;
    note.noteNumber = noteNumber;
    note.velocity = velocity;
    note.lengthSamples = length;
    return note;
}

inline FxNote makeFxNote (int32_t noteId, int32_t offset, int32_t noteNumber, float velocity = 0.8f)
{
    // The aggregate order is id, offset, velocity, then note number, which differs from the
    // parameter order, so the last two arguments swap places here.
    return { noteId, offset, velocity, noteNumber };
}

// Twelve modulation channels, all 0 unless set.
struct ModulationFixture
{
    // numSamples sets the longest block the fixture can feed to a rack.
    explicit ModulationFixture (int numSamples = 512) : buffer (12, numSamples) { buffer.clear(); }

    // Sets the whole block of a source (1..12) to one value.
    ModulationFixture& set (int source, float value)
    {
        // Sources count from 1, so source 3 fills channel index 2.
        juce::FloatVectorOperations::fill (buffer.getWritePointer (source - 1), value, buffer.getNumSamples());
        return *this;
    }

    // The block refers to the buffer's own samples, so a later set call also shows through a block
    // taken earlier.
    juce::dsp::AudioBlock<float> block() { return juce::dsp::AudioBlock<float> (buffer); }

    juce::AudioBuffer<float> buffer;
};

// Points a control's first slot at source 1 with full depth, so that the
// modulation sum equals the value of source 1.
inline void modulateFully (ModulatedValue& control)
{
    control.source1 = 1;
    control.depth1 = 1.0f;
    control.updateModulationActive();
}

struct MidiEvent
{
    int status = 0, data1 = 0, data2 = 0;
    long long position = 0;

    // Masks off the channel nibble, e.g. 0x93 gives 0x90.
    int kind() const { return status & 0xF0; }
    bool isNoteOn() const { return kind() == 0x90 && data2 > 0; }
    // A 0x90 message with velocity 0 counts as a note-off, as in MIDI, and isNoteOn rejects it, so
    // each note message falls into exactly one of the two tests.
    bool isNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data2 == 0); }
    // All four fields must match, including the absolute position, so comparisons check timing as
    // well as content.
    bool operator== (const MidiEvent& o) const { return status == o.status && data1 == o.data1 && data2 == o.data2 && position == o.position; }
};

inline std::ostream& operator<< (std::ostream& os, const MidiEvent& e)
{
    // Prints the status in hex and the rest in decimal, so a gtest failure shows e.g. {90 60 100
    // @512}.
    return os << "{" << std::hex << e.status << std::dec << " " << e.data1 << " " << e.data2 << " @" << e.position << "}";
}

inline std::vector<MidiEvent> eventsOf (const juce::MidiBuffer& buffer, long long offset = 0)
{
    std::vector<MidiEvent> events;
    // Missing data bytes of short messages become 0. offset turns block positions into absolute
    // ones, e.g. sample 10 of a block starting at 1024 becomes 1034.
    for (const auto m : buffer)
        events.push_back ({ m.data[0], m.numBytes > 1 ? m.data[1] : 0, m.numBytes > 2 ? m.data[2] : 0, offset + m.samplePosition });
    return events;
}

// Keys still sounding after the events, with the sample of their note-on; a
// note-off ends the oldest sounding note of its key and channel.
inline std::multimap<int, long long> soundingAfter (const std::vector<MidiEvent>& events)
{
    std::map<int, std::vector<long long>> sounding;
    for (const auto& e : events)
    {
        // Packs channel and note so equal notes on different channels stay apart: status 0x92 with
        // note 60 gives (2 << 8) | 60 = 572.
        const int key = ((e.status & 0x0F) << 8) | e.data1;
        // Positions are pushed in event order, so erasing the front ends the oldest note-on of the
        // key; a note-off with nothing sounding is ignored.
        if (e.isNoteOn())
            sounding[key].push_back (e.position);
        else if (e.isNoteOff() && ! sounding[key].empty())
            sounding[key].erase (sounding[key].begin());
    }

    std::multimap<int, long long> result;
    // A key struck twice without a release yields two entries, one for each note-on position.
    for (const auto& [key, ons] : sounding)
        for (auto on : ons)
            result.emplace (key, on);
    return result;
}

// The nine effect models, ready for the rack.
struct EffectModels
{
    EffectModels()
    {
        for (MidiFxDataModelBase* model : std::initializer_list<MidiFxDataModelBase*> { &octave, &transpose, &harmonizer, &scale, &velocity,
                                                                                       &noteChance, &noteEcho, &midiController, &midiCc })
            model->buildParameterIds();
    }

    KwMidiFX_MainEngine::Models models()
    {
        // The rack receives pointers, so these models and rackOrder must outlive it.
        return { &octave, &transpose, &harmonizer, &scale, &velocity, &noteChance, &noteEcho, &midiController, &midiCc, &rackOrder };
    }

    MidiFxOctData octave;
    MidiFxTranspData transpose;
    MidiFxHarmonizerData harmonizer;
    MidiFxScaleData scale;
    MidiFxVeloData velocity;
    MidiFxNoteChanceData noteChance;
    MidiFxNoteEchoData noteEcho;
    MidiFxMidiCtrlData midiController;
    MidiFxCcData midiCc;
    juce::Value rackOrder;
};

struct RackHarness : EffectModels
{
    explicit RackHarness (const juce::String& orderText, double rate = 48000.0, int block = 512, double tempo = 120.0)
        : rack (models()), sampleRate (rate), blockSize (block), samplesPerQuarter (rate * 60.0 / tempo)
    {
        rack.prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
        rack.setOrderText (orderText);
        // Reserving up front keeps the vectors and the output buffer from growing during block
        // calls.
        notes.reserve (64);
        noteOffs.reserve (64);
        echoOffs.reserve (64);
        out.ensureSize (8192);
    }

    // One running block with the given generated notes (offsets within the block).
    std::vector<MidiEvent> runBlock (std::vector<SeqNote> blockNotes = {}, const std::vector<MidiMapEvent>& events = {})
    {
        notes = std::move (blockNotes);
        out.clear();
        juce::MidiBuffer host;
        // Only the first blockSize samples of the fixture's modulation are passed on.
        auto modulation = modulationFixture.block().getSubBlock (0, (size_t) blockSize);

        // The host buffer starts empty, so only the notes in notes feed the rack.
        rack.processRack (host, out, &noteOutput, notes, modulation, events, channel, samplesPerQuarter, blockSize);
        noteOutput.writeNoteOns (out, notes, {}, 10.0, false, blockSize);
        noteOffs.clear();
        echoOffs.clear();
        // Note-offs due in this block are collected after the note-ons are written, and
        // processTail sees them before NoteOffWriter writes them.
        noteOutput.collectNoteOffs (noteOffs, blockSize);
        rack.processTail (out, noteOffs, echoOffs, channel, blockSize);
        for (const auto& off : noteOffs)
            NoteOffWriter::write (out, off.channel, off.noteNumber, off.samplePosition, off.noteOnSample);

        // Shifting by position makes event times absolute across blocks; position then moves to
        // the next block's start.
        auto events_ = eventsOf (out, position);
        all.insert (all.end(), events_.begin(), events_.end());
        position += blockSize;
        return events_;
    }

    void runBlocks (int count)
    {
        // Blocks without new notes let notes that have already started play out.
        for (int i = 0; i < count; ++i)
            runBlock();
    }

    std::vector<MidiEvent> notesOnly() const
    {
        // Keeps note-ons and note-offs from every block so far and drops every other message.
        std::vector<MidiEvent> result;
        for (const auto& e : all)
            if (e.isNoteOn() || e.isNoteOff())
                result.push_back (e);
        return result;
    }

    KwMidiFX_MainEngine rack;
    NoteOutput noteOutput;
    ModulationFixture modulationFixture { 512 };
    double sampleRate;
    int blockSize;
    double samplesPerQuarter;
    int32_t channel = 1;
    long long position = 0;

    std::vector<SeqNote> notes;
    std::vector<NoteOffEvent> noteOffs;
    std::vector<EchoNoteOff> echoOffs;
    juce::MidiBuffer out;
    std::vector<MidiEvent> all;
};
