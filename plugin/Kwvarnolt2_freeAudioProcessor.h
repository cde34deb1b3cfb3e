#pragma once

#include "engine/KwVarn2_MainEngine.h"
#include "engine/XmlTextWriter.h"
#include "engine/XmlViewDocument.h"
#include "engine/MidiRecData.h"
#include "engine/SeqCtrlData.h"
#include "engine/SnapshotChainerData.h"
#include "engine/midifx/MidiFxCcData.h"
#include "engine/seq/AcidSeqData.h"
#include "engine/seq/DarkSeqData.h"
#include "engine/seq/EuclidSeqData.h"
#include "engine/seq/M5816SeqData.h"
#include "engine/seq/HexaSeqData.h"
#include "engine/seq/Step16SeqData.h"
#include "engine/midifx/MidiFxHarmonizerData.h"
#include "engine/midifx/MidiFxMidiCtrlData.h"
#include "engine/midifx/MidiFxNoteChanceData.h"
#include "engine/midifx/MidiFxNoteEchoData.h"
#include "engine/midifx/MidiFxOctData.h"
#include "engine/midifx/MidiFxScaleData.h"
#include "engine/midifx/MidiFxTranspData.h"
#include "engine/midifx/MidiFxVeloData.h"
#include "engine/mod/ModDisplayRelay.h"
#include "engine/mod/ModLfoData.h"
#include "engine/mod/ModMacroData.h"
#include "engine/mod/ModMpeData.h"
#include "engine/mod/ModProbLfoData.h"
#include "engine/mod/ModSahData.h"
#include "engine/mod/ModStepLfoData.h"
#include "engine/mod/ModUnitData.h"
#include "plugin/HostCompatibility.h"
#include "plugin/KwParamBase.h"
#include "engine/MidiMapEvent.h"
#include "plugin/MidiMapQueue.h"
#include "plugin/MidiTrigData.h"
#include "plugin/ParameterOwner.h"
#include "plugin/PluginSettingState.h"
#include "plugin/SnapshotModel.h"
#include "plugin/SnapshotModelAdapter.h"
#include "plugin/TreeSnapshotCache.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>
#include <vector>

// The plug-in as the host sees it: identity, the data models and the main
// engine, the block entry, the parameter routing, the state document and the
// MIDI map.
class Kwvarnolt2_freeAudioProcessor : public juce::AudioProcessor,
                                      public KwParamBase,
                                      public PluginSettingState,
                                      private juce::Value::Listener
{
public:
    enum TimerIds
    {
        rackOrderTimer = 0,
        presetModifiedTimer = 2,
        stopAfterLoadTimer = 3,
        firstLoadWindowTimer = 10,
        midiMapDrainTimer = 11
    };

    static constexpr int numUnits = 4;
    static constexpr int numEngineModels = 6;
    static constexpr const char* stateRootTag = "DUVOZAVOD2UDAZ";

    explicit Kwvarnolt2_freeAudioProcessor (juce::PluginHostType::HostType hostType = HostCompatibility::detectHostType());
    ~Kwvarnolt2_freeAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    //==============================================================================
    // State document and host chunk.
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    // Writes the state document (its root element) as text: the one place that
    // says what the document holds. The chunk is this text; the element forms
    // below are what it reads as.
    void writeState (XmlTextWriter& out);
    // Replaces the content of the element (created empty) with the state document.
    void writeStateToXml (juce::XmlElement& document);
    std::unique_ptr<juce::XmlElement> createStateXml();
    // Restores a document. A null or foreign document (another root name) is
    // refused and leaves the state as it was. Returns whether it was read.
    bool readStateFromXml (const juce::XmlElement* document);
    // The state as it stands was just saved, or replaced by a load: a "modified"
    // mark still due from earlier changes no longer applies to it.
    void forgetPendingModification();

    //==============================================================================
    // Parameter routing.
    void parameterChanged (const juce::String& parameterId, float newValue) override;
    void applySnapshotToParameters();
    void copySnapshot (int source, int destination);
    void resetDataModels() override;

    // Where the shared sequencer controls and the six engine models plug into
    // the routing, the snapshot operations and the state document (engine index
    // = sequencer mode: Acid, Dark, M5816, Step16, Hexa, Euclid). Call before the
    // parameter lists are built, that is from the constructor.
    void setSharedControlsModel (SnapshotModel* model) { sharedControls = model; }
    void setEngineModel (int engineIndex, SnapshotModel* model);

    //==============================================================================
    // MIDI map.
    void loadMidiMapSettings();
    // Writes queued transpose and snapshot events into their parameters. Message thread.
    void drainMidiMapQueue();
    const std::vector<MidiMapEvent>& getMidiMapEvents() const noexcept { return midiMapEvents; }

    KwVarn2_MainEngine* getMainEngine() const noexcept { return mainEngine.get(); }
    const juce::dsp::ProcessSpec& getProcessSpec() const noexcept { return processSpec; }

    juce::Value stepDisplay;
    juce::Value chainPositionDisplay;

    SeqCtrlData seqCtrlData;

    ModLfoData modLfoData[numUnits];
    ModProbLfoData modProbLfoData[numUnits];
    ModStepLfoData modStepLfoData[numUnits];
    ModMpeData modMpeData[numUnits];
    ModSahData modSahData[numUnits];
    ModUnitData modUnitData;
    ModMacroData modMacroData;
    std::atomic<float> modUnitDisplayValues[numUnits] {};
    const ModHandlerRecords modRecords = ModHandlerRecords::fromArrays (modUnitData, modLfoData, modProbLfoData, modStepLfoData,
                                                                        modMpeData, modSahData, modMacroData, modUnitDisplayValues);
    ModDisplayRelay modDisplayRelay { modRecords };

    SnapshotChainerData snapshotChainerData;

    MidiTrigData midiTrigData;
    MidiFxOctData midiFxOctData;
    MidiFxHarmonizerData midiFxHarmonizerData;
    MidiFxCcData midiFxCcData;
    MidiFxMidiCtrlData midiFxMidiCtrlData;
    MidiFxNoteChanceData midiFxNoteChanceData;
    MidiFxNoteEchoData midiFxNoteEchoData;
    MidiFxScaleData midiFxScaleData;
    MidiFxTranspData midiFxTranspData;
    MidiFxVeloData midiFxVeloData;
    MidiRecData midiRecData;

    AcidSeqData acidSeqData;
    DarkSeqData darkSeqData;
    M5816SeqData m5816SeqData;
    Step16SeqData step16SeqData;
    HexaSeqData hexaSeqData;
    EuclidSeqData euclidSeqData;

    juce::CriticalSection snapshotLock;

private:
    void timerCallback (int timerId) override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueChanged (juce::Value& value) override;
    void refreshHostThreadCopies();
    void publishEngineDisplays();

    void initParameterIdLists();
    void addOwners();
    bool offerToOwners (const juce::String& parameterId, float value);
    SnapshotModel* getCurrentEngineModel();
    bool isMessageThread() const;

    void processMidiMapInput (const juce::MidiBuffer& midi);
    void runEngine (juce::MidiBuffer& midi, int numSamples);
    void reserveBlockBuffers (int maximumBlockSize);

    struct TreeUpdate;
    bool readState (std::shared_ptr<const XmlViewDocument> document);
    void applyTreeUpdate (const TreeUpdate& update);

    std::unique_ptr<KwVarn2_MainEngine> mainEngine;

    SnapshotModelAdapter<SeqCtrlData> seqCtrlModel { seqCtrlData };
    SnapshotModelAdapter<AcidSeqData> acidModel { acidSeqData };
    SnapshotModelAdapter<DarkSeqData> darkModel { darkSeqData };
    SnapshotModelAdapter<M5816SeqData> m5816Model { m5816SeqData };
    SnapshotModelAdapter<Step16SeqData> step16Model { step16SeqData };
    SnapshotModelAdapter<HexaSeqData> hexaModel { hexaSeqData };
    SnapshotModelAdapter<EuclidSeqData> euclidModel { euclidSeqData };
    SnapshotModel* sharedControls = nullptr;
    std::array<SnapshotModel*, numEngineModels> engineModels {};
    std::vector<std::unique_ptr<ParameterOwner>> owners;

    std::vector<MidiMapEvent> midiMapEvents;
    std::vector<MidiMapEvent> pieceMapEvents;
    MidiMapQueue midiMapQueue;
    juce::MidiBuffer outputMidi;
    juce::MidiBuffer pieceInput;
    juce::MidiBuffer pieceOutput;
    juce::dsp::ProcessSpec processSpec { 1000.0, 4, 2 };

    // Work that a parameter change on a thread other than the message thread
    // (host automation on the audio thread) leaves for the message thread.
    std::atomic<bool> presetModifiedPending { false };

    // Copies of the interface, effects and scale trees and of the preset name for
    // state writes off the message thread.
    TreeSnapshotCache sharedTreeCopies;
    juce::String presetNameCopy;
    juce::CriticalSection presetNameCopyLock;
    std::atomic<bool> snapshotApplyPending { false };

    JUCE_DECLARE_WEAK_REFERENCEABLE (Kwvarnolt2_freeAudioProcessor)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Kwvarnolt2_freeAudioProcessor)
};
