#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <vector>

// Records the plug-in's own MIDI output into a take of a chosen number of bars,
// starting at a transport start while recording is armed, and hands the finished
// take to the editor, which writes it as a Standard MIDI File.
//
// The audio thread never allocates and never waits here: the take is a list of
// fixed capacity reserved at construction, the hand-over swaps two such lists under
// a lock that the audio thread only tries (and retries in the next block).
class MidiRecorder
{
public:
    // The recorder's settings and flags shared with the recorder panel; they point at
    // the atomics of the processor's recorder record.
    struct Settings
    {
        std::atomic<int32_t>* recordLength = nullptr;   // bars, 0 = 128
        std::atomic<bool>* armed = nullptr;
        std::atomic<bool>* takeReady = nullptr;
    };

    struct RecordedEvent
    {
        double tick = 0.0;
        juce::uint8 bytes[3] {};
        juce::uint8 size = 0;
    };

    static constexpr size_t takeCapacity = 1 << 16;
    static constexpr double ticksPerQuarterNote = 960.0;

    explicit MidiRecorder (Settings settingsToUse);
    ~MidiRecorder();

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void setBpm (double newBpm);
    void updateTickRate();

    // Audio thread. startTake at every engine reset; stop when the transport has
    // stopped; recordBlock at the end of every running block; markStopped in every
    // stopped block.
    void startTake();
    void stop();
    void recordBlock (juce::MidiBuffer& out, const juce::dsp::AudioBlock<double>& positions, double ppq, int32_t numSamples);
    void markStopped();
    void syncToHostPosition (double ppq);

    // Message thread: the finished take as a sequence at 960 ticks per quarter note
    // (tempo event first), or false when no take is ready.
    bool copyFinishedTake (juce::MidiMessageSequence& destination) const;
    // Writes the finished take as a type-1 Standard MIDI File with one track "MidiRec".
    bool writeFinishedTake (juce::OutputStream& stream) const;

    bool isRecording() const noexcept { return recording; }

    // Held while the finished take is read; the audio thread only ever tries it.
    const juce::CriticalSection& getLock() const noexcept { return lock; }

    // 1 while the transport runs, 0 while it is stopped or after a hand-over; the
    // message thread polls it for the recorder panel.
    std::atomic<int32_t> runState { 0 };

    juce::dsp::ProcessSpec spec { 44100.0, 0, 2 };
    double bpm = 10.0;
    int32_t samplePosition = 0;
    double ticksPerSample = 0.0;
    const double ticksPerBar = 4.0 * ticksPerQuarterNote;
    double noteOnCutoffTick = 0.0;
    double endTick = 0.0;

private:
    struct Take
    {
        std::vector<RecordedEvent> events;
        int tempoMicroseconds = 500000;
    };

    bool addEvent (const juce::MidiMessage& message, double tick) noexcept;
    void closeTake() noexcept;
    void handOver();
    void clearOpenNotes() noexcept;

    Settings settings;
    bool recording = false;
    bool takeClosed = false;     // ended, waiting to be handed over
    Take take, finishedTake;

    // Notes of the take without their note-off yet, by channel and note.
    std::array<std::array<juce::uint16, 128>, 16> openNotes {};
    std::array<std::array<double, 128>, 16> openNoteTicks {};
    size_t openNoteCount = 0;

    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE (MidiRecorder)
};
