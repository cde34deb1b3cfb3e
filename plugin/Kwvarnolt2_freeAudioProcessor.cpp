#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"

namespace
{
constexpr const char* productName = "KW-Varnolt2_free";

// Incoming MIDI of a block larger than the prepared size is handed to the engine in
// pieces; these bound how many events one block can carry without reallocating.
constexpr int reservedMidiBytes = 8192;
constexpr size_t reservedMapEvents = 256;
} // namespace

Kwvarnolt2_freeAudioProcessor::Kwvarnolt2_freeAudioProcessor (juce::PluginHostType::HostType hostType)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    midiMapEvents.reserve (reservedMapEvents);
    pieceMapEvents.reserve (reservedMapEvents);
    reserveBlockBuffers (processSpec.maximumBlockSize);

    colorMode = 1;

    mainEngine = std::make_unique<KwVarn2_MainEngine>();

    if (HostCompatibility::needsBeatAlignedStart (hostType))
        mainEngine->beatAlignedStart = true;

    startTimer (rackOrderTimer, 1000);
    startTimer (firstLoadWindowTimer, 3000);
}

Kwvarnolt2_freeAudioProcessor::~Kwvarnolt2_freeAudioProcessor()
{
    stopTimer (rackOrderTimer);
    stopTimer (firstLoadWindowTimer);
    stopTimer (midiMapDrainTimer);
    stopTimer (presetModifiedTimer);
    stopTimer (stopAfterLoadTimer);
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
        processMidiMapInput (midi, numSamples);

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

void Kwvarnolt2_freeAudioProcessor::processMidiMapInput (const juce::MidiBuffer&, int)
{
    // The MIDI map sorts incoming notes into transpose, snapshot and trigger events.
}

//==============================================================================
void Kwvarnolt2_freeAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement state (stateRootTag);
    state.setAttribute ("pluginVersion", JucePlugin_VersionString);
    copyXmlToBinary (state, destData);
}

void Kwvarnolt2_freeAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto state = getXmlFromBinary (data, sizeInBytes);

    if (state == nullptr || ! state->hasTagName (stateRootTag))
    {
        DBG ("Ignoring a state chunk that is not a " << stateRootTag << " document");
        return;
    }

    loadAllParameters = false;
    startTimer (firstLoadWindowTimer, 500);
}

//==============================================================================
void Kwvarnolt2_freeAudioProcessor::timerCallback (int timerId)
{
    stopTimer (timerId);

    switch (timerId)
    {
        case firstLoadWindowTimer:
            loadAllParameters = false;
            break;

        case stopAfterLoadTimer:
            if (mainEngine != nullptr)
                mainEngine->stopRequest = true;
            break;

        default:
            break;
    }
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Kwvarnolt2_freeAudioProcessor();
}
