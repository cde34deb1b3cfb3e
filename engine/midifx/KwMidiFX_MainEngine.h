#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/RackOrder.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class KwMidiFX_NoteEchoEngine;
class MidiFxOctData;
class MidiFxTranspData;
class MidiFxHarmonizerData;
class MidiFxScaleData;
class MidiFxVeloData;
class MidiFxNoteChanceData;
class MidiFxNoteEchoData;
class MidiFxMidiCtrlData;
class MidiFxCcData;

// The effects rack: one engine of each of the nine effect types, run once per block
// in the user's rack order over the generated notes. It sends the note-ons of the
// harmonies and echoes the effects add and owes each of them a note-off, which it
// sends when the note the extra note belongs to ends.
class KwMidiFX_MainEngine : public KwMidiFxProcBase,
                            private juce::Value::Listener
{
public:
    enum EffectIndex
    {
        octave = 0,
        transpose,
        harmonizer,
        scale,
        velocity,
        noteChance,
        noteEcho,
        midiController,
        midiCc,
        numEffects
    };

    // The processor's effect models and its rack-order value. A model left out is
    // replaced by a default one the rack keeps (used by engines built stand-alone).
    struct Models
    {
        MidiFxOctData* octave = nullptr;
        MidiFxTranspData* transpose = nullptr;
        MidiFxHarmonizerData* harmonizer = nullptr;
        MidiFxScaleData* scale = nullptr;
        MidiFxVeloData* velocity = nullptr;
        MidiFxNoteChanceData* noteChance = nullptr;
        MidiFxNoteEchoData* noteEcho = nullptr;
        MidiFxMidiCtrlData* midiController = nullptr;
        MidiFxCcData* midiCc = nullptr;
        juce::Value* rackOrder = nullptr;
    };

    explicit KwMidiFX_MainEngine (const Models& models);
    KwMidiFX_MainEngine();
    ~KwMidiFX_MainEngine() override;

    void prepare (const juce::dsp::ProcessSpec& spec) override;
    // Forgets the running state of the effects. Notes the rack has started are not
    // dropped silently: their note-offs go out at the start of the next block.
    void reset() override;

    void processRack (juce::MidiBuffer& hostMidi, juce::MidiBuffer& outputBuffer, NoteOutput* noteOutput,
                      std::vector<SeqNote>& notes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                      int32_t channel, double samplesPerQuarter, int32_t numSamples) override;

    void processTail (juce::MidiBuffer& outputBuffer, const std::vector<NoteOffEvent>& noteOffs,
                      std::vector<EchoNoteOff>& echoNoteOffs, int32_t channel, int32_t numSamples) override;

    // Transport stopped or state replaced: note-offs at sample 0 for every note the
    // rack still owes one, and no echo of the notes played so far comes later.
    void releaseAll (juce::MidiBuffer& outputBuffer);

    // Any thread but the audio thread (the message thread, or a host thread loading
    // a state): parses an order text and hands it to the audio thread, which runs it
    // from its next block on.
    void setOrderText (const juce::String& text);

    // The order the audio thread runs (audio thread, or tests between blocks).
    const RackOrder& getRunningOrder() const noexcept { return order; }

    KwMidiFxProcBase& getEffect (int index) noexcept { return *effects[(size_t) juce::jlimit (0, numEffects - 1, index)]; }
    const std::vector<SoundingNote>& getSoundingExtraNotes() const noexcept { return soundingExtraNotes; }
    const std::vector<SoundingNote>& getSoundingEchoNotes() const noexcept { return soundingEchoNotes; }

private:
    struct DefaultModels;

    // A generated note of the current block, kept until the tail checks that the
    // note output plays it.
    struct BlockSource
    {
        int32_t noteId = 0;
        int32_t endSample = 0;      // note-on position plus length, from the block start
        bool playable = false;
    };

    // The end of a generated note that never sounded (an effect removed it, or the
    // note output continued a tied note instead), so that the extra notes and echoes
    // made from it still end after its length.
    struct RemovedNoteEnd
    {
        int32_t noteId = 0;
        int32_t remaining = 0;      // samples from the block start
    };

    void valueChanged (juce::Value& value) override;
    void takeNewOrder() noexcept;
    void sendPendingReleases (juce::MidiBuffer& outputBuffer);
    void dropMutedNotes (std::vector<SeqNote>& notes) noexcept;
    void sendNoteOns (juce::MidiBuffer& outputBuffer, const std::vector<FxNote>& fxNotes,
                      std::vector<SoundingNote>& sounding, int32_t channel, int32_t numSamples);
    void rememberBlockSources (const std::vector<SeqNote>& notes);
    void collectRemovedNoteEnds (const std::vector<NoteOffEvent>& noteOffs, int32_t numSamples);
    bool isPlayedByNoteOutput (const BlockSource& source, const std::vector<NoteOffEvent>& noteOffs) const noexcept;
    bool hasDependents (int32_t noteId) const noexcept;

    static void endSoundingNotes (juce::MidiBuffer& outputBuffer, std::vector<SoundingNote>& sounding,
                                  int32_t noteId, int32_t offSample);

    std::unique_ptr<DefaultModels> defaults;
    std::array<std::unique_ptr<KwMidiFxProcBase>, numEffects> effects;
    KwMidiFX_NoteEchoEngine* echoEngine = nullptr;

    std::vector<FxNote> extraNotes, echoNotes;
    std::vector<SoundingNote> soundingExtraNotes, soundingEchoNotes, pendingReleases;
    std::vector<float> velocitiesBeforeEffects;
    std::vector<BlockSource> blockSources;
    std::vector<RemovedNoteEnd> removedNoteEnds;
    std::vector<NoteOffEvent> tailNoteOffs;
    NoteOutput* noteOutput = nullptr;

    // The order crosses from the message thread to the audio thread as one packed
    // word, so neither thread ever waits for the other.
    juce::Value orderValue;
    std::atomic<uint64_t> pendingOrder { 0 };
    uint64_t runningOrderWord = 0;
    RackOrder order;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_MainEngine)
};
