#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "engine/RefusalLog.h"

#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "plugin/MidiMapZones.h"
#include "plugin/MpeEnvelopeOwner.h"
#include "plugin/StateChunk.h"
#include "engine/seq/SeqEngineList.h"

namespace
{
constexpr const char* productName = "KW-Varnolt2_free";
constexpr const char* versionText = "1.0.24";

// Incoming MIDI of a block larger than the prepared size is handed to the engine in
// pieces; these bound how many events one block can carry without reallocating.
constexpr int reservedMidiBytes = 8192;
constexpr size_t reservedMapEvents = 256;

// How often the message thread picks up MIDI-map events and work that parameter
// changes on other threads left for it.
constexpr int midiMapDrainIntervalMs = 5;

// How long a state load on a host thread waits for the message thread to take
// over the trees.
constexpr int treeHandOverTimeoutMs = 2000;

// Longest rack-order text taken from a document; a real one holds nine tokens.
constexpr int maximumRackOrderLength = 1024;

const juce::Identifier snapshotId ("snapshot_snap");
const juce::Identifier seqModeId ("seq_mode");
const juce::Identifier scaleMapId ("scale_map");
const juce::Identifier rackOrderId ("midifx_order");
const juce::Identifier viewPositionId ("viewposfactorx");
const juce::Identifier scaleLabelId ("midifx_scalelabel");
const juce::Identifier midiMapType ("MidiMapState");
const char* const defaultRackOrder = "MIDIFX:20 10 40";

// The rack order that an effects tree of a document holds, as the rack takes it.
juce::String rackOrderTextOf (const juce::ValueTree& midiFx)
{
    return midiFx.getProperty (rackOrderId, defaultRackOrder).toString().substring (0, maximumRackOrderLength);
}

} // namespace

//==============================================================================
Kwvarnolt2_freeAudioProcessor::Kwvarnolt2_freeAudioProcessor (juce::PluginHostType::HostType hostType)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      KwParamBase (static_cast<juce::AudioProcessor&> (*this))
{
    midiMapEvents.reserve (reservedMapEvents);
    pieceMapEvents.reserve (reservedMapEvents);
    reserveBlockBuffers (processSpec.maximumBlockSize);

    for (int unit = 0; unit < numUnits; ++unit)
        modMpeData[unit].pointsTree = juce::ValueTree ("mpe" + juce::String (unit + 1));

    scaleTree.addListener (this);
    colorMode = 1;

    // The shared sequencer controls and the six engine models join the routing
    // here, before the ID lists are built: setSharedControlsModel and
    // setEngineModel (mode index), each with a SnapshotModel (for example a
    // SnapshotModelAdapter over the model).
    setSharedControlsModel (&seqCtrlModel);
    setEngineModel (0, &acidModel);
    setEngineModel (1, &darkModel);
    setEngineModel (2, &m5816Model);
    setEngineModel (3, &step16Model);
    setEngineModel (4, &hexaModel);
    setEngineModel (5, &euclidModel);
    addOwners();
    initParameterIdLists();

    KwVarn2_MainEngine::Connections connections;
    connections.seqCtrl = &seqCtrlData;
    connections.chainer = &snapshotChainerData;
    connections.trigger = { &midiTrigData.on, &midiTrigData.mode };
    connections.recorder = { &midiRecData.recordLength, &midiRecData.armed, &midiRecData.takeReady };
    connections.effects = { &midiFxOctData, &midiFxTranspData, &midiFxHarmonizerData, &midiFxScaleData, &midiFxVeloData,
                            &midiFxNoteChanceData, &midiFxNoteEchoData, &midiFxMidiCtrlData, &midiFxCcData, &rackOrder };
    connections.modulation = modRecords;
    mainEngine = std::make_unique<KwVarn2_MainEngine> (connections, createSeqEngineList ({ &acidSeqData, &step16SeqData, &hexaSeqData,
                                                                                             &darkSeqData, &m5816SeqData, &euclidSeqData }));

    constructed = false;
    buildStateTrees();

    if (HostCompatibility::needsBeatAlignedStart (hostType))
        mainEngine->beatAlignedStart = true;

    constructed = true;

    loadSettings();
    midiMapState.addListener (this);
    midiFxTree.addListener (this);

    sharedTreeCopies.watch (uiStateTree);
    sharedTreeCopies.watch (midiFxTree);
    sharedTreeCopies.watch (scaleTree);
    presetName.addListener (this);
    refreshHostThreadCopies();

    // The rack plays the order of the state from the first block on; later edits
    // of the order reach it through the rack-order value.
    rackOrder = midiFxTree.getProperty (rackOrderId).toString();
    mainEngine->setRackOrderText (rackOrder.toString());

    startTimer (firstLoadWindowTimer, 3000);
    startTimer (midiMapDrainTimer, midiMapDrainIntervalMs);

    loadMidiMapSettings();
}

Kwvarnolt2_freeAudioProcessor::~Kwvarnolt2_freeAudioProcessor()
{
    stopTimer (rackOrderTimer);
    stopTimer (firstLoadWindowTimer);
    stopTimer (midiMapDrainTimer);
    stopTimer (presetModifiedTimer);
    stopTimer (stopAfterLoadTimer);

    scaleTree.removeListener (this);
    midiFxTree.removeListener (this);
    midiMapState.removeListener (this);
    presetName.removeListener (this);

    for (const auto& id : parameterIds)
        valueTreeState.removeParameterListener (id, this);
}

//==============================================================================
const juce::String Kwvarnolt2_freeAudioProcessor::getName() const { return productName; }

double Kwvarnolt2_freeAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool Kwvarnolt2_freeAudioProcessor::acceptsMidi() const { return true; }
bool Kwvarnolt2_freeAudioProcessor::producesMidi() const { return true; }
bool Kwvarnolt2_freeAudioProcessor::isMidiEffect() const { return true; }

bool Kwvarnolt2_freeAudioProcessor::hasEditor() const { return true; }

juce::AudioProcessorEditor* Kwvarnolt2_freeAudioProcessor::createEditor()
{
    // The editor opens on what the engines show now, not on what the timers last published:
    // a host that drives the message loop only while an editor is open, or a busy machine,
    // may not have let them run since it played.
    publishEngineDisplays();
    modDisplayRelay.relay();
    return new Kwvarnolt2_freeAudioProcessorEditor (*this);
}

int Kwvarnolt2_freeAudioProcessor::getNumPrograms() { return 1; }
int Kwvarnolt2_freeAudioProcessor::getCurrentProgram() { return 0; }
void Kwvarnolt2_freeAudioProcessor::setCurrentProgram (int) {}
const juce::String Kwvarnolt2_freeAudioProcessor::getProgramName (int) { return {}; }
void Kwvarnolt2_freeAudioProcessor::changeProgramName (int, const juce::String&) {}

//==============================================================================
void Kwvarnolt2_freeAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    const auto requestedSize = (juce::uint32) juce::jmax (0, maximumExpectedSamplesPerBlock);

    if (requestedSize <= processSpec.maximumBlockSize && sampleRate == processSpec.sampleRate)
        return;

    // The prepared block size only grows, so buffers sized for it stay valid.
    processSpec.sampleRate = sampleRate;
    processSpec.maximumBlockSize = juce::jmax (processSpec.maximumBlockSize, requestedSize);
    reserveBlockBuffers ((int) processSpec.maximumBlockSize);

    if (mainEngine != nullptr)
    {
        mainEngine->prepare (processSpec);
        mainEngine->reset();
    }
}

void Kwvarnolt2_freeAudioProcessor::releaseResources() {}

void Kwvarnolt2_freeAudioProcessor::publishEngineDisplays()
{
    // The audio thread publishes through atomics; the editor listens to Values,
    // which only the message thread may set. Setting an unchanged Value is free.
    if (mainEngine == nullptr)
        return;

    stepDisplay = (int) mainEngine->stepDisplay.load();
    chainPositionDisplay = (int) mainEngine->chainPositionDisplay.load();
    midiRecData.runState = (int) mainEngine->getRecorder().runState.load();
}

void Kwvarnolt2_freeAudioProcessor::reserveBlockBuffers (int)
{
    outputMidi.ensureSize (reservedMidiBytes);
    pieceInput.ensureSize (reservedMidiBytes);
    pieceOutput.ensureSize (reservedMidiBytes);
}

void Kwvarnolt2_freeAudioProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    const int numSamples = audio.getNumSamples();

    midiMapEvents.clear();

    if (! playHeadHandedOver)
    {
        if (auto* hostPlayHead = getPlayHead())
        {
            playHeadHandedOver = true;
            mainEngine->setPlayHead (hostPlayHead);
        }
    }

    if (! midi.isEmpty())
        processMidiMapInput (midi);

    if (numSamples <= 0)
        return;

    runEngine (midi, numSamples);
}

void Kwvarnolt2_freeAudioProcessor::runEngine (juce::MidiBuffer& midi, int numSamples)
{
    outputMidi.clear();

    const int pieceSize = (int) processSpec.maximumBlockSize;

    if (numSamples <= pieceSize)
    {
        mainEngine->processMidiBlock (midi, outputMidi, midiMapEvents, numSamples);
    }
    else
    {
        // A host may send more samples than it prepared us for (or send a block
        // before preparing at all). The engine's buffers are sized for the prepared
        // block, so it runs over the block in pieces, each with its own events.
        for (int start = 0; start < numSamples; start += pieceSize)
        {
            const int length = juce::jmin (pieceSize, numSamples - start);

            pieceInput.clear();
            for (const auto metadata : midi)
                if (metadata.samplePosition >= start && metadata.samplePosition < start + length)
                    pieceInput.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition - start);

            pieceMapEvents.clear();
            for (auto event : midiMapEvents)
            {
                if (event.samplePosition >= start && event.samplePosition < start + length)
                {
                    event.samplePosition -= start;
                    pieceMapEvents.push_back (event);
                }
            }

            pieceOutput.clear();
            mainEngine->processMidiBlock (pieceInput, pieceOutput, pieceMapEvents, length);
            outputMidi.addEvents (pieceOutput, 0, length, start);
        }
    }

    // Hosts that drop a plug-in's MIDI output port when it stays silent keep it
    // when every block carries at least one event.
    if (outputMidi.isEmpty())
        outputMidi.addEvent (juce::MidiMessage::textMetaEvent (1, "d"), numSamples - 1);

    // Incoming notes are never passed on: the output replaces them. Copied rather
    // than swapped, so that our reserved buffer keeps its capacity.
    midi.clear();
    midi.addEvents (outputMidi, 0, -1, 0);
}

void Kwvarnolt2_freeAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&)
{
}

//==============================================================================
// MIDI map
void Kwvarnolt2_freeAudioProcessor::loadMidiMapSettings()
{
    midiFxTranspData.midiBaseNote.exchange (getMidiMapNote ("midimap_tp", 60));
    snapshotChainerData.snapshotZoneBase.exchange (getMidiMapNote ("midimap_snap", 36));
    midiTrigData.triggerNote.exchange (getMidiMapNote ("midimap_trig", 48));
}

void Kwvarnolt2_freeAudioProcessor::processMidiMapInput (const juce::MidiBuffer& midi)
{
    MidiMapZones zones;
    if (midiFxTranspData.midiControl.load())
        zones.transposeBase = midiFxTranspData.midiBaseNote.load();
    if (snapshotChainerData.snapMidi.load())
        zones.snapshotBase = snapshotChainerData.snapshotZoneBase.load();
    if (midiTrigData.on.load())
        zones.triggerNote = midiTrigData.triggerNote.load();

    for (const auto metadata : midi)
    {
        MidiMapEvent event;
        if (! zones.classify (metadata.data, metadata.numBytes, metadata.samplePosition, event))
            continue;

        // The list keeps the capacity reserved at construction: no allocation here.
        if (midiMapEvents.size() < midiMapEvents.capacity())
            midiMapEvents.push_back (event);

        midiMapQueue.push (event);
    }
}

void Kwvarnolt2_freeAudioProcessor::drainMidiMapQueue()
{
    MidiMapEvent event;
    while (midiMapQueue.pop (event))
    {
        if (event.kind == MidiMapEvent::transpose)
        {
            const int amount = event.noteNumber - midiFxTranspData.midiBaseNote.load() - 12;
            setParameterValue (ParameterList::transposeIndex, (float) juce::jlimit (-12, 12, amount));
        }
        else if (event.kind == MidiMapEvent::snapshotSelect)
        {
            const int snapshot = event.noteNumber - snapshotChainerData.snapshotZoneBase.load();
            if ((int) getParameterValue (ParameterList::snapshotIndex) != snapshot)
                setParameterValue (ParameterList::snapshotIndex, (float) juce::jlimit (0, 11, snapshot));
        }
    }
}

//==============================================================================
void Kwvarnolt2_freeAudioProcessor::timerCallback (int timerId)
{
    // Every timer but the MIDI-map drain is a single shot.
    if (timerId != midiMapDrainTimer)
        stopTimer (timerId);

    switch (timerId)
    {
        case rackOrderTimer:
            rackOrder = midiFxTree.getProperty (rackOrderId).toString();
            break;

        case presetModifiedTimer:
            markPresetModified();
            break;

        case stopAfterLoadTimer:
            if (mainEngine != nullptr)
                mainEngine->stopRequest = true;
            break;

        case firstLoadWindowTimer:
            loadAllParameters = false;
            break;

        case midiMapDrainTimer:
            drainMidiMapQueue();
            publishEngineDisplays();
            if (snapshotApplyPending.exchange (false))
                applySnapshotToParameters();
            if (presetModifiedPending.exchange (false))
                startTimer (presetModifiedTimer, 300);
            break;

        default:
            break;
    }
}

//==============================================================================
// Parameter routing
void Kwvarnolt2_freeAudioProcessor::setEngineModel (int engineIndex, SnapshotModel* model)
{
    if (juce::isPositiveAndBelow (engineIndex, numEngineModels))
        engineModels[(size_t) engineIndex] = model;
}

void Kwvarnolt2_freeAudioProcessor::addOwners()
{
    // Routing order. Each ID has exactly one owner, so the order only decides how
    // soon an owner is found.
    for (int unit = 0; unit < numUnits; ++unit)
        owners.push_back (std::make_unique<UnitRecordOwner<ModLfoData>> (modLfoData[unit], unit));
    for (int unit = 0; unit < numUnits; ++unit)
        owners.push_back (std::make_unique<UnitRecordOwner<ModProbLfoData>> (modProbLfoData[unit], unit));
    for (int unit = 0; unit < numUnits; ++unit)
        owners.push_back (std::make_unique<UnitRecordOwner<ModStepLfoData>> (modStepLfoData[unit], unit));
    for (int unit = 0; unit < numUnits; ++unit)
        owners.push_back (std::make_unique<MpeEnvelopeOwner> (modMpeData[unit], unit));
    for (int unit = 0; unit < numUnits; ++unit)
        owners.push_back (std::make_unique<UnitRecordOwner<ModSahData>> (modSahData[unit], unit));

    owners.push_back (std::make_unique<RecordOwner<ModMacroData>> (modMacroData));
    owners.push_back (std::make_unique<RecordOwner<ModUnitData>> (modUnitData));

    owners.push_back (std::make_unique<RecordOwner<SnapshotChainerData>> (snapshotChainerData));

    owners.push_back (std::make_unique<RecordOwner<MidiTrigData>> (midiTrigData));

    for (auto* model : std::initializer_list<MidiFxDataModelBase*> {
             &midiFxOctData, &midiFxHarmonizerData, &midiFxCcData, &midiFxMidiCtrlData, &midiFxNoteChanceData,
             &midiFxNoteEchoData, &midiFxScaleData, &midiFxTranspData, &midiFxVeloData, &midiRecData })
        owners.push_back (std::make_unique<RecordOwner<MidiFxDataModelBase>> (*model));
}

void Kwvarnolt2_freeAudioProcessor::initParameterIdLists()
{
    for (auto* model : engineModels)
        if (model != nullptr)
            model->buildParameterIds();

    if (sharedControls != nullptr)
        sharedControls->buildParameterIds();

    for (auto& owner : owners)
        owner->buildParameterIds();
}

bool Kwvarnolt2_freeAudioProcessor::isMessageThread() const
{
    return juce::MessageManager::existsAndIsCurrentThread();
}

SnapshotModel* Kwvarnolt2_freeAudioProcessor::getCurrentEngineModel()
{
    const int mode = juce::jlimit (0, numEngineModels - 1, ParameterValue::toWhole (getParameterValue (ParameterList::seqModeIndex)));
    return engineModels[(size_t) mode];
}

bool Kwvarnolt2_freeAudioProcessor::offerToOwners (const juce::String& parameterId, float value)
{
    for (int i = 0; i < numEngineModels; ++i)
    {
        auto* model = engineModels[(size_t) i];
        if (model == nullptr || (restoring && i == restoreSkipModel))
            continue;
        if (model->parameterChanged (parameterId, value, currentSnapshot))
            return true;
    }

    for (auto& owner : owners)
        if (owner->parameterChanged (parameterId, value))
            return true;

    return false;
}

void Kwvarnolt2_freeAudioProcessor::parameterChanged (const juce::String& parameterId, float newValue)
{
    const bool live = ! restoring && constructed;
    const bool onMessageThread = isMessageThread();

    const bool sharedOwnsIt = sharedControls != nullptr
                           && sharedControls->parameterChanged (parameterId, newValue, currentSnapshot);

    if (parameterId == snapshotId.toString() || (parameterId == seqModeId.toString() && live))
    {
        if (parameterId == snapshotId.toString())
            currentSnapshot = juce::jlimit (0, SnapshotModel::numSnapshots - 1, ParameterValue::toWhole (newValue));

        // Applying a snapshot writes many parameters and notifies the host: never
        // on the audio thread, so automation there leaves it to the message thread.
        if (onMessageThread)
            applySnapshotToParameters();
        else
            snapshotApplyPending = true;
    }
    else if (! sharedOwnsIt)
    {
        offerToOwners (parameterId, newValue);
    }

    if (live)
    {
        if (onMessageThread)
            startTimer (presetModifiedTimer, 300);
        else
            presetModifiedPending = true;
    }
}

void Kwvarnolt2_freeAudioProcessor::applySnapshotToParameters()
{
    if (restoring)
        return;

    const juce::ScopedLock sl (snapshotLock);
    const int snapshot = currentSnapshot;
    const auto write = [this] (const juce::String& parameterId, float value) { setParameterValue (parameterId, value); };

    if (sharedControls != nullptr)
        sharedControls->forEachSnapshotParameter (snapshot, write);

    if (auto* model = getCurrentEngineModel())
        model->forEachSnapshotParameter (snapshot, write);
}

void Kwvarnolt2_freeAudioProcessor::copySnapshot (int source, int destination)
{
    if (! juce::isPositiveAndBelow (source, SnapshotModel::numSnapshots)
        || ! juce::isPositiveAndBelow (destination, SnapshotModel::numSnapshots))
    {
        logRefusal (juce::String ("Ignoring a snapshot copy from ") + juce::String (source) + " to " + juce::String (destination));
        return;
    }

    const juce::ScopedLock sl (snapshotLock);

    if (sharedControls != nullptr)
        sharedControls->copySnapshot (source, destination);

    if (auto* model = getCurrentEngineModel())
        model->copySnapshot (source, destination);
}

void Kwvarnolt2_freeAudioProcessor::resetDataModels()
{
    if (auto* model = getCurrentEngineModel())
        model->resetSnapshots();

    if (sharedControls != nullptr)
        sharedControls->resetSnapshots();
}

//==============================================================================
// State document and host chunk
void Kwvarnolt2_freeAudioProcessor::writeState (XmlTextWriter& out)
{
    // What the editor's trees and the owners add is gathered first: the owners'
    // attributes go into the root's start tag, ahead of every child.
    juce::XmlElement extras (stateType);

    // The editor changes these trees on the message thread; elsewhere their
    // latest copies are written instead of the live trees.
    if (isMessageThread())
    {
        for (auto* tree : { &uiStateTree, &midiFxTree, &scaleTree })
            if (tree->isValid())
                if (auto xml = tree->createCopy().createXml())
                    extras.addChildElement (xml.release());
    }
    else
    {
        sharedTreeCopies.addCopiesTo (extras);
    }

    for (auto& owner : owners)
        owner->writeState (extras);

    out.startElement (XmlTextWriter::viewOf (stateType));
    out.attribute ("pluginVersion", juce::String (versionText).getDoubleValue());

    if (isMessageThread())
    {
        out.attribute ("presetName", presetName.toString());
    }
    else
    {
        const juce::ScopedLock sl (presetNameCopyLock);
        out.attribute ("presetName", presetNameCopy);
    }

    for (int i = 0; i < getNumRegisteredParameters(); ++i)
        out.attribute (XmlTextWriter::viewOf (parameterIds[i]), (double) getParameterValue (i));

    for (int i = 0; i < extras.getNumAttributes(); ++i)
        out.attribute (XmlTextWriter::viewOf (extras.getAttributeName (i)), extras.getAttributeValue (i));

    // The models write their snapshots straight from their atomic cells, so a host
    // thread may save while the editor does.
    if (sharedControls != nullptr)
        sharedControls->writeSnapshots (out);

    // The Hexa model's tree follows the shared controls' tree directly, then the
    // other engines in mode order.
    constexpr int hexaIndex = 4;
    if (engineModels[hexaIndex] != nullptr)
        engineModels[hexaIndex]->writeSnapshots (out);
    for (int i = 0; i < numEngineModels; ++i)
        if (i != hexaIndex && engineModels[(size_t) i] != nullptr)
            engineModels[(size_t) i]->writeSnapshots (out);

    for (auto* child : extras.getChildIterator())
        out.element (*child);

    out.endElement();
}

void Kwvarnolt2_freeAudioProcessor::writeStateToXml (juce::XmlElement& document)
{
    // The document is written once, as text; the element is what that text reads as.
    std::string text;
    XmlTextWriter out (text);
    writeState (out);

    if (auto written = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size())))
    {
        const auto tag = document.getTagName();
        document = std::move (*written);
        document.setTagName (tag);
    }
}

std::unique_ptr<juce::XmlElement> Kwvarnolt2_freeAudioProcessor::createStateXml()
{
    auto document = std::make_unique<juce::XmlElement> (stateType);
    writeStateToXml (*document);
    return document;
}

void Kwvarnolt2_freeAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    StateChunk::write ([this] (XmlTextWriter& out) { writeState (out); }, destData);
}

void Kwvarnolt2_freeAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto document = StateChunk::readDocument (data, sizeInBytes))
    {
        restoring = true;
        readState (std::move (document));
    }

    startTimer (firstLoadWindowTimer, 500);
}

// What a document restores in the trees that the editor's panels listen to.
struct Kwvarnolt2_freeAudioProcessor::TreeUpdate
{
    std::shared_ptr<const XmlViewDocument> document;
    bool takeEffectTrees = false;
};

bool Kwvarnolt2_freeAudioProcessor::readStateFromXml (const juce::XmlElement* document)
{
    return readState (document != nullptr ? XmlViewDocument::fromXml (*document) : nullptr);
}

bool Kwvarnolt2_freeAudioProcessor::readState (std::shared_ptr<const XmlViewDocument> document)
{
    const auto root = document != nullptr ? document->getRoot() : XmlView();
    bool accepted = root.isValid();

    if (accepted && ! root.hasTagName (stateType))
    {
        // Another kind of document (a rack or unit preset, say) would set every
        // parameter to 0: refuse it and keep the current state.
        const auto tag = root.getTagName();
        logRefusal (juce::String ("Ignoring a state document with the root ") + juce::String::fromUTF8 (tag.data(), (int) tag.size()));
        accepted = false;
    }

    if (accepted)
    {
        restoring = true;

        const bool locked = isEffectBlockLocked();
        const bool loadAll = loadAllParameters;

        for (int i = 0; i < getNumRegisteredParameters(); ++i)
        {
            if (! loadAll && (i == ParameterList::midiChannelIndex || i == ParameterList::recordLengthIndex))
                continue;
            if (! loadAll && locked && parameterList.isEffectParameter (i))
                continue;

            // Missing values read as 0, values beyond the range are clamped, and
            // values that are not numbers leave the parameter as it is.
            setParameterValue (i, (float) root.getDoubleAttribute (parameterIds[i], 0.0));
        }

        if (sharedControls != nullptr)
            if (const auto child = root.getChildByName (sharedControls->getSnapshotTreeType().toString()))
                sharedControls->readSnapshots (child);

        for (auto* model : engineModels)
            if (model != nullptr)
                if (const auto child = root.getChildByName (model->getSnapshotTreeType().toString()))
                    model->readSnapshots (child);

        // Read before the document goes with the trees to the message thread.
        const auto effects = root.getChildByName ("midifx");
        const auto loadedRackOrder = effects ? effects.getStringAttribute (rackOrderId.toString(), defaultRackOrder)
                                                       .substring (0, maximumRackOrderLength)
                                             : juce::String();

        TreeUpdate update { std::move (document), loadAll || ! locked };

        // The trees belong to the message thread, where the editor's panels
        // listen to them; a load on another thread hands them over and waits a
        // while for them, so that a state written right afterwards holds them.
        // The wait is bounded: a message thread that waits for this thread
        // itself gets the trees a moment later instead of a deadlock.
        if (isMessageThread())
        {
            applyTreeUpdate (update);
        }
        else
        {
            auto applied = std::make_shared<juce::WaitableEvent>();
            juce::WeakReference<Kwvarnolt2_freeAudioProcessor> self (this);
            // The document is let go before this thread is woken: freed here, on
            // the thread that read it, its memory serves the next load, where freed
            // on the message thread it went back to the system and every load paid
            // again for fresh pages.
            juce::MessageManager::callAsync ([self, update, applied]() mutable
                                             {
                                                 if (auto* processor = self.get())
                                                 {
                                                     processor->applyTreeUpdate (update);
                                                     processor->refreshHostThreadCopies();
                                                 }
                                                 update = {};
                                                 applied->signal();
                                             });
            applied->wait (treeHandOverTimeoutMs);
        }

        forgetPendingModification();

        // The loaded order is in force from the next block, whatever the timers
        // have done by then. It is handed over after the trees, which give the
        // rack-order value the same text, so a notification of that value still
        // on its way hands over the same order again.
        if (update.takeEffectTrees && effects)
            mainEngine->setRackOrderText (loadedRackOrder);
    }

    if (! loadAllParameters)
        startTimer (stopAfterLoadTimer, 5);

    loadAllParameters = false;
    restoring = false;
    return accepted;
}

void Kwvarnolt2_freeAudioProcessor::forgetPendingModification()
{
    presetModifiedPending = false;
    stopTimer (presetModifiedTimer);
}

void Kwvarnolt2_freeAudioProcessor::applyTreeUpdate (const TreeUpdate& update)
{
    const auto document = update.document->getRoot();

    // The menu bar shows the name: it changes on the message thread like the trees.
    presetName = document.getStringAttribute ("presetName", "--------");

    if (update.takeEffectTrees)
    {
        if (const auto child = document.getChildByName ("midifx"))
        {
            const auto tree = child.toValueTree();
            midiFxTree.setProperty (rackOrderId, rackOrderTextOf (tree), nullptr);

            const double viewPosition = tree.getProperty (viewPositionId, 0.0);
            midiFxTree.setProperty (viewPositionId, std::isfinite (viewPosition) ? viewPosition : 0.0, nullptr);
            midiFxTree.setProperty (scaleLabelId, tree.getProperty (scaleLabelId, "Scale").toString(), nullptr);
            rackOrder = midiFxTree.getProperty (rackOrderId).toString();
        }

        if (const auto child = document.getChildByName ("scale"))
        {
            scaleTree.copyPropertiesAndChildrenFrom (child.toValueTree(), nullptr);
            // A state without a map, or with the empty one of an instance whose map was
            // never set, was saved with the default map: the effect plays that one, not
            // the map it played before, whether or not an editor is open.
            const auto mapText = scaleTree.getProperty (scaleMapId).toString();
            midiFxScaleData.setScaleTableText (mapText.isNotEmpty() ? mapText : juce::String (MidiFxScaleData::defaultScaleText));
        }
    }

    if (const auto child = document.getChildByName ("uistate"))
        uiStateTree.copyPropertiesAndChildrenFrom (child.toValueTree(), nullptr);

    for (auto& owner : owners)
        owner->readState (document);

    if (auto* editor = getActiveEditor())
        editor->postCommandMessage (1);
}

void Kwvarnolt2_freeAudioProcessor::valueChanged (juce::Value& value)
{
    if (value.refersToSameSourceAs (presetName))
        refreshHostThreadCopies();
}

void Kwvarnolt2_freeAudioProcessor::refreshHostThreadCopies()
{
    sharedTreeCopies.refresh();
    const juce::ScopedLock sl (presetNameCopyLock);
    presetNameCopy = presetName.toString();
}

void Kwvarnolt2_freeAudioProcessor::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (property == scaleMapId)
    {
        midiFxScaleData.setScaleTableText (scaleTree.getProperty (scaleMapId).toString());
    }
    else if (property == rackOrderId)
    {
        if (midiFxTree.hasProperty (rackOrderId))
            startTimer (rackOrderTimer, 10);
    }
    else if (tree.hasType (midiMapType))
    {
        saveSettings();
        // The zones follow an edit at once, so what the MIDI-map window shows is
        // what plays.
        loadMidiMapSettings();
    }
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Kwvarnolt2_freeAudioProcessor();
}
