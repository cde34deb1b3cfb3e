/*
 * Builds a KwVarn2_MainEngine, feeds it block after block as a host would, and collects what it
 * emits. The constructor builds parameter ids, wires the engine to atomics owned by the rig, puts
 * a RecordingEngine into each empty engine slot, then prepares and resets the engine. Each
 * runBlock first derives the play head's quarter-note position from the samples played so far. It
 * then processes the block and converts the output MIDI into RigEvents. Tests change playHead
 * fields or the atomics between blocks; samplePosition and transportSamples carry the timeline
 * from one block to the next.
 */
#pragma once

// A main engine driven like a host drives it: a fake play head with tempo, position,
// transport and loop, blocks of a fixed size, and the engine's output collected with
// absolute sample positions.
#include "engine/KwVarn2_MainEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <vector>

// getPosition builds a fresh PositionInfo from the public fields on every call. When hasPosition
// is false it returns an empty Optional, as a host without position info would.
struct FakePlayHead : juce::AudioPlayHead
{
    bool hasPosition = true;
    bool playing = true;
    bool looping = false;
    double bpm = 120.0;
    double ppq = 0.0;
    // The loop points are used for wrapping only when looping is on and loopEnd is greater than
    // loopStart.
    double loopStart = 0.0, loopEnd = 0.0;

    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};

        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        info.setIsLooping (looping);
        info.setLoopPoints (LoopPoints { loopStart, loopEnd });
        return info;
    }
};

struct RigEvent
{
    int status = 0, data1 = 0, data2 = 0;
    long long position = 0;   // absolute sample

    // MIDI treats a note-on with velocity 0 as a note-off; for example status 0x90 with data2 0
    // counts as a note-off, not a note-on.
    bool isNoteOn() const { return (status & 0xf0) == 0x90 && data2 > 0; }
    bool isNoteOff() const { return (status & 0xf0) == 0x80 || ((status & 0xf0) == 0x90 && data2 == 0); }
};

// Records every call it gets and plays one note per triggered step.
class RecordingEngine : public KwSeqEngBase
{
public:
    // Records the arguments as they were when generateNotes was entered.
    struct Call
    {
        bool stepTriggered;
        int32_t stepIndex, stepSampleOffset, stepCounter, snapshotIndex, cycleCount;
        double ticksPerStep, samplesPerTick;
    };

    // Reserving room for 100000 calls lets long runs append without reallocating up to that count.
    explicit RecordingEngine (int noteNumberToPlay = 60) : noteNumber (noteNumberToPlay) { calls.reserve (100000); }

    void reset() override { ++resets; }

    // Always appends exactly one note. A call without a triggered step gets SeqNote::empty(). A
    // triggered call gets a note at the step's sample offset and also publishes stepIndex to
    // stepDisplay. ctrl is read only on triggered calls.
    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool&, int32_t stepIndex,
                        double samplesPerTick, int32_t cycleCount, std::atomic<int32_t>& stepDisplay,
                        double ticksPerStep, int32_t& stepSampleOffset, int32_t stepCounter, int32_t,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t) override
    {
        calls.push_back ({ stepTriggered, stepIndex, stepSampleOffset, stepCounter, snapshotIndex, cycleCount,
                           ticksPerStep, samplesPerTick });
        if (! stepTriggered)
        {
            notes.push_back (SeqNote::empty());
            return;
        }

        SeqNote note;
        note.sampleOffset = stepSampleOffset;
        // The length is truncated to whole samples: 10 samples per tick × 6 ticks × gate 0.5 gives
        // 30.
        note.lengthSamples = (int32_t) (samplesPerTick * ticksPerStep * ctrl->gate.value.load());
        note.velocity = ctrl->velocity.value.load();
        note.noteNumber = noteNumber;
        notes.push_back (note);
        stepDisplay.store (stepIndex);
    }

    std::vector<Call> calls;
    int resets = 0;
    const int noteNumber;
};

struct SequencerTestRig
{
    // Without an engine list every mode plays a RecordingEngine.
    explicit SequencerTestRig (double rate = 44100.0, int block = 512, double tempo = 120.0,
                               KwVarn2_MainEngine::EngineList engines = {},
                               const KwMidiFX_MainEngine::Models& effects = {})
        : sampleRate (rate), blockSize (block)
    {
        // The ids are built before the engine is constructed with pointers to these objects.
        seqCtrl.buildParameterIds();
        chainer.buildParameterIds();
        chainer.snapshotZoneBase = 36;

        KwVarn2_MainEngine::Connections connections;
        connections.seqCtrl = &seqCtrl;
        connections.chainer = &chainer;
        connections.trigger = { &triggerOn, &triggerMode };
        connections.recorder = { &recordLength, &recordArmed, &takeReady };
        connections.effects = effects;

        // Keeps the engines it is given and fills each null slot with a RecordingEngine. The raw
        // pointer is kept in slot order, and ownership moves into the list.
        for (auto& e : engines)
        {
            if (e != nullptr)
                continue;
            auto recording = std::make_unique<RecordingEngine>();
            recordingEngines.push_back (recording.get());
            e = std::move (recording);
        }

        // The list moves into the main engine, so the pointers in recordingEngines stay valid
        // while that engine exists.
        engine = std::make_unique<KwVarn2_MainEngine> (connections, std::move (engines));
        playHead.bpm = tempo;
        engine->setPlayHead (&playHead);
        // Prepared with the rig's rate, its block size as the maximum, and two channels.
        engine->prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
        engine->reset();
        out.ensureSize (65536);
    }

    // For example 44100 × 60 / 120 = 22050 samples per quarter note.
    double samplesPerQuarter() const { return sampleRate * 60.0 / playHead.bpm; }

    // Runs one block. While playing, the play head reports the position of the
    // block's first sample, wrapped into the loop when the loop is on.
    std::vector<RigEvent> runBlock (const std::vector<MidiMapEvent>& events = {}, int numSamples = -1)
    {
        if (numSamples < 0)
            numSamples = blockSize;

        if (playHead.playing)
        {
            // After 22050 samples at 120 bpm and 44100 Hz, ppq has moved on by 1.
            double ppq = startPpq + (double) transportSamples / samplesPerQuarter();
            if (playHead.looping && playHead.loopEnd > playHead.loopStart)
            {
                const double length = playHead.loopEnd - playHead.loopStart;
                // With a loop from 0 to 4, a ppq of 9.5 is reduced step by step to 1.5.
                while (ppq >= playHead.loopEnd)
                    ppq -= length;
            }
            playHead.ppq = ppq;
        }

        // Cleared so the result holds only this block's output.
        out.clear();
        engine->processMidiBlock (hostMidi, out, events, numSamples);

        std::vector<RigEvent> result;
        for (const auto m : out)
            result.push_back ({ m.data[0], m.numBytes > 1 ? m.data[1] : 0, m.numBytes > 2 ? m.data[2] : 0,
                                samplePosition + m.samplePosition });

        // samplePosition always advances, but transportSamples only while playing, so a stopped
        // transport keeps its position.
        samplePosition += numSamples;
        if (playHead.playing)
            transportSamples += numSamples;
        return result;
    }

    std::vector<RigEvent> runSamples (long long totalSamples)
    {
        std::vector<RigEvent> all;
        const long long end = samplePosition + totalSamples;
        while (samplePosition < end)
        {
            // The last block is cut to what is left: 1000 samples with a block of 512 run as 512
            // and then 488.
            const auto events = runBlock ({}, (int) std::min<long long> (blockSize, end - samplePosition));
            all.insert (all.end(), events.begin(), events.end());
        }
        return all;
    }

    static std::vector<long long> noteOnPositions (const std::vector<RigEvent>& events)
    {
        std::vector<long long> positions;
        for (const auto& e : events)
            if (e.isNoteOn())
                positions.push_back (e.position);
        return positions;
    }

    // Indexes the recording engines by the clamped sequencer mode.
    RecordingEngine& currentEngine() { return *recordingEngines[(size_t) seqCtrl.getSequencerModeClamped()]; }

    double sampleRate;
    int blockSize;
    double startPpq = 0.0;
    long long samplePosition = 0;     // samples processed in total
    long long transportSamples = 0;   // samples played since the start position

    SeqCtrlData seqCtrl;
    SnapshotChainerData chainer;
    // The engine reads these atomics through the connections, and tests may set them between
    // blocks.
    std::atomic<bool> triggerOn { false };
    std::atomic<int32_t> triggerMode { 0 };
    std::atomic<int32_t> recordLength { 0 };
    std::atomic<bool> recordArmed { false };
    std::atomic<bool> takeReady { false };

    FakePlayHead playHead;
    std::vector<RecordingEngine*> recordingEngines;
    std::unique_ptr<KwVarn2_MainEngine> engine;
    // hostMidi is passed as the host's input on every block; out is reused and cleared each time.
    juce::MidiBuffer hostMidi, out;
};
