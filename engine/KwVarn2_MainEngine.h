#pragma once

#include "engine/KwMainEngBase.h"
#include "engine/KwSeqEngBase.h"
#include "engine/MidiRecorder.h"
#include "engine/NoteOutput.h"
#include "engine/SeqClock.h"
#include "engine/SeqCtrlData.h"
#include "engine/ShuffleTable.h"
#include "engine/SnapshotChainerData.h"
#include "engine/TriggerSettings.h"
#include "engine/midifx/KwMidiFX_MainEngine.h"
#include "engine/mod/KwVarn2_ModHandler.h"
#include "engine/MidiMapEvent.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

// The sequencing heart of the plug-in. Per block it follows the host transport,
// selects the snapshot (MIDI note, chainer), derives the clock step, applies the MIDI
// trigger, runs the engine of the current sequencer mode, numbers its notes, passes
// them through the effects rack, writes note-ons and note-offs and records the block.
class KwVarn2_MainEngine : public KwMainEngBase
{
public:
    static constexpr int numEngines = 6;
    static constexpr int modulationChannels = KwSeqEngBase::numModulationChannels;
    using EngineList = std::array<std::unique_ptr<KwSeqEngBase>, numEngines>;

    // The processor's data models that the engine reads. (The engine data models
    // and effect models join here when their engines are built.)
    struct Connections
    {
        SeqCtrlData* seqCtrl = nullptr;
        SnapshotChainerData* chainer = nullptr;
        TriggerSettings trigger;
        MidiRecorder::Settings recorder;
        KwMidiFX_MainEngine::Models effects;
        ModHandlerRecords modulation;   // missing records: the handler keeps its own
    };

    // Stand-alone form: the engine keeps default models of its own and plays the
    // stand-in engine in every mode, until the processor hands over its models.
    KwVarn2_MainEngine();
    // engines[i] is the engine of sequencer mode i (Acid, Dark, M5816, Step16, Hexa, Euclid).
    KwVarn2_MainEngine (const Connections& connections, EngineList engineList);
    ~KwVarn2_MainEngine() override;

    static EngineList createStandInEngines();

    // Called from prepareToPlay only when the rate changed or the block grew.
    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset() override;

    // Audio thread. `out` arrives empty and receives all generated MIDI; numSamples
    // is positive and not above the prepared block size.
    void processMidiBlock (juce::MidiBuffer& hostMidi, juce::MidiBuffer& out,
                           const std::vector<MidiMapEvent>& events, int numSamples);

    void modulateShuffle (const juce::dsp::AudioBlock<float>& modulation, int snapshotIndex, double& shuffle) const noexcept;

    // Any thread but the audio thread: the rack runs this order from the next block
    // on, without waiting for the rack-order value to notify it.
    void setRackOrderText (const juce::String& text) { rack.setOrderText (text); }

    // Set from the message thread after a state load; served by the next running block.
    std::atomic<bool> stopRequest { false };

    // Published for the editor, polled on the message thread: the step the engine
    // plays (-1 none) and the chain position (-1 while the chainer is off or stopped).
    std::atomic<int32_t> stepDisplay { -1 };
    std::atomic<int32_t> chainPositionDisplay { -1 };

    SeqCtrlData& getSeqCtrl() noexcept { return *seqCtrl; }
    SnapshotChainerData& getChainer() noexcept { return *chainer; }
    MidiRecorder& getRecorder() noexcept { return recorder; }
    KwVarn2_ModHandler<float>& getModHandler() noexcept { return modHandler; }
    const juce::AudioBuffer<float>& getModulationBuffer() const noexcept { return modBuffer; }
    const NoteOutput& getNoteOutput() const noexcept { return noteOutput; }
    const SeqClock& getClock() const noexcept { return clock; }
    int32_t getStepCounter() const noexcept { return stepCounter; }
    int32_t getCycleCount() const noexcept { return cycleCount; }
    bool isTriggerRunning() const noexcept { return triggerRunning; }
    int getResetCount() const noexcept { return resetCount; }

    static constexpr double tickTable[SeqClock::numClockIndices] = { 15360, 7680, 3840, 1920, 960, 480, 240, 120, 60, 30 };

private:
    struct OwnedModels;
    KwVarn2_MainEngine (std::unique_ptr<OwnedModels> models);

    struct StepState
    {
        int32_t lastStep = -1;
        bool stepTriggered = false;
        int32_t stepSampleOffset = 0;
    };

    void runStoppedBlock (juce::MidiBuffer& out, int numSamples);
    bool startAlignmentAllows (double ppq);
    void applyLoopWrap (double ppq, double loopStart, double loopEnd, int numSamples, int32_t& wrapSample, bool& wrapSoon);
    StepState detectStep (int32_t wrapSample, bool wrapSoon, int numSamples);
    void resyncAtWrap (StepState& state, int32_t wrapSample, int numSamples);
    void applyTrigger (StepState& state, const std::vector<MidiMapEvent>& events, int numSamples);
    double ticksPerStep() const noexcept;
    void ensureBuffers (juce::uint32 newCapacity);

    std::unique_ptr<OwnedModels> ownedModels;
    juce::SharedResourcePointer<ModCurveTables> curveTables;

    SeqCtrlData* seqCtrl;
    SnapshotChainerData* chainer;
    TriggerSettings trigger;

    SeqClock clock;
    int32_t currentStep = -1;
    bool hostStartSyncPending = false;
    bool wasStopped = false;
    bool noteOffCountdownArmed = false;
    int32_t noteOffCountdown = 0;
    int32_t cycleCount = 0;
    int32_t stepCounter = 0;
    int32_t lastChainSnapshot = -1;
    bool waitForBar = true;
    bool triggerRunning = false;

    std::vector<SeqNote> notes;
    std::vector<NoteOffEvent> noteOffs;
    std::vector<EchoNoteOff> tailEvents;
    NoteOutput noteOutput;
    EngineList engines;
    ShuffleTable shuffleTable;

    juce::AudioBuffer<double> positionBuffer;
    juce::AudioBuffer<float> modBuffer;
    juce::uint32 bufferCapacity = 0;

    KwVarn2_ModHandler<float> modHandler;
    KwMidiFX_MainEngine rack;
    juce::dsp::LookupTableTransform<double> shuffleCurve;
    MidiRecorder recorder;

    int resetCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MainEngine)
};
