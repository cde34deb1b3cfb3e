#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/MidiFxNoteEchoData.h"

// Repeats every note that passes through it up to eight times at a synced or free
// delay. Each echo lasts as long as its source note; since the source's length is
// known only at its note-off, echoes are ended in the tail, often blocks later.
class KwMidiFX_NoteEchoEngine : public KwMidiFxProcBase
{
public:
    static constexpr int maxRepeats = MidiFxNoteEchoData::numSteps;
    static constexpr int32_t minimumDelay = 1024;
    static constexpr int32_t echoIdWrap = 8192;

    struct EchoSource
    {
        int32_t sourceId = 0;
        int32_t length = -1;        // samples from note-on to note-off; -1 until known
        float velocity = 0.0f;
        int32_t currentNote = 0;    // note number of the next echo
        int32_t repeatIndex = 0;    // repeats already due
        int32_t elapsed = 0;        // samples since the note-on to the block end, less D per repeat due
    };

    struct PendingEchoOff
    {
        int32_t sourceId = 0;
        int32_t length = -1;
        int32_t echoId = 0;
        int32_t elapsed = 0;        // samples since the echo's note-on to the block end
    };

    struct AwaitedNoteOff
    {
        int32_t elapsed = 0;        // samples since the source note-on to the block end
        int32_t sourceId = 0;
    };

    explicit KwMidiFX_NoteEchoEngine (MidiFxNoteEchoData& model);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override;

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

    void processTail (juce::MidiBuffer& outputBuffer, const std::vector<NoteOffEvent>& noteOffs,
                      std::vector<EchoNoteOff>& echoNoteOffs, int32_t channel, int32_t numSamples) override;

    // The base delay in samples, never below minimumDelay.
    int32_t baseDelay (double samplesPerQuarter) const noexcept;
    // Repeats per source, 1..8.
    int32_t repeatsPerSource() const noexcept;

    // Whether a note-off of this generated note is still awaited.
    bool isAwaited (int32_t sourceId) const noexcept;

    const std::vector<EchoSource>& getSources() const noexcept { return sources; }
    const std::vector<PendingEchoOff>& getPendingOffs() const noexcept { return pendingOffs; }
    const std::vector<AwaitedNoteOff>& getAwaitedOffs() const noexcept { return awaitedOffs; }

private:
    static constexpr size_t sourceCapacity = 256, pendingCapacity = 256, awaitedCapacity = 256;

    void addSource (int32_t noteId, float velocity, int32_t noteNumber, int32_t sampleOffset, bool awaitNoteOff);
    void learnLength (int32_t sourceId, int32_t length) noexcept;

    MidiFxNoteEchoData& data;
    juce::dsp::ProcessSpec spec { 44100.0, 512, 2 };
    std::vector<EchoSource> sources;
    std::vector<PendingEchoOff> pendingOffs;
    std::vector<AwaitedNoteOff> awaitedOffs;
    int32_t echoIdCounter = 0;
};
