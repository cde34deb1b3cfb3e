/*
 * Drives one VST 2 plug-in instance offline. attach stores the session in the effect's user field
 * and opens the plug-in; from then on the static callback routes the plug-in's requests to answer
 * through that field, and before that through the session constructed last. startProcessing sizes
 * the audio buffers and switches the plug-in on. processBlock then refreshes the time information,
 * feeds the parameter changes and MIDI that fall into the block, and calls processReplacing, while
 * events the plug-in sends back are collected in received, timed from blockStart. play,
 * runTransport and the startPlaying, playNextBlock and stopPlaying trio are three ways of running
 * that loop.
 */
#include "HostSession.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>

namespace
{
// The callback arrives before the plug-in's effect record exists, so the session
// that is being set up is kept here; this host runs one instance at a time.
HostSession* sessionBeingOpened = nullptr;

// Strings answered with 1 to audioMasterCanDo, matched exactly with strcmp; any other string gets
// 0.
constexpr const char* hostCapabilities[] = {
    "sendVstEvents", "sendVstMidiEvent", "sendVstTimeInfo",
    "receiveVstEvents", "receiveVstMidiEvent", "supplyIdle"
};

// How long the transport stays stopped before the session ends, in whole blocks:
// a few times the delay after which a plug-in ends its notes once stopped.
constexpr int64_t stoppedTailSamples = 4096;

// Asked of the plug-in by readIdentity; only a positive answer counts as yes, so both 0 and -1 are
// recorded as no.
constexpr const char* pluginCapabilityQuestions[] = {
    "receiveVstEvents", "receiveVstMidiEvent", "receiveVstTimeInfo",
    "sendVstEvents", "sendVstMidiEvent", "bypass"
};
} // namespace

HostSession::HostSession()
{
    // Set before the entry point is called, so callbacks made before attach sets effect->user
    // still find this session; a session constructed later takes the slot over.
    sessionBeingOpened = this;
}

HostSession::~HostSession()
{
    close();

    // Clears the slot only if no later session has taken it.
    if (sessionBeingOpened == this)
        sessionBeingOpened = nullptr;
}

VstIntPtr VSTCALLBACK HostSession::hostCallback (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                 VstIntPtr value, void* ptr, float opt)
{
    // attach's user field wins; the fallback covers calls with no effect and calls made before
    // attach.
    auto* session = (effect != nullptr && effect->user != nullptr) ? static_cast<HostSession*> (effect->user)
                                                                   : sessionBeingOpened;
    // Answered even when no session is found.
    if (opcode == audioMasterVersion)
        return kVstVersion;

    return session != nullptr ? session->answer (opcode, index, value, ptr, opt) : 0;
}

VstIntPtr HostSession::answer (VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float)
{
    switch (opcode)
    {
        case audioMasterCurrentId:       return effect != nullptr ? effect->uniqueID : 0;
        // Hands out the session's own timeInfo, which updateTimeInfo rewrites at the start of each
        // block; the pointer is valid for the session's lifetime.
        case audioMasterGetTime:         return (VstIntPtr) &timeInfo;
        case audioMasterProcessEvents:   receiveEvents (static_cast<const VstEvents*> (ptr)); return 1;
        case audioMasterGetSampleRate:   return (VstIntPtr) current.sampleRate;
        case audioMasterGetBlockSize:    return current.blockSize;
        case audioMasterWantMidi:        return 1;
        case audioMasterGetCurrentProcessLevel: return kVstProcessLevelOffline;
        case audioMasterGetVendorString: if (ptr != nullptr) std::strcpy (static_cast<char*> (ptr), "Corvalen tools"); return 1;
        case audioMasterGetProductString: if (ptr != nullptr) std::strcpy (static_cast<char*> (ptr), "kwhost"); return 1;
        case audioMasterGetVendorVersion: return 1;
        case audioMasterCanDo:
            if (ptr != nullptr)
                for (auto* capability : hostCapabilities)
                    if (std::strcmp (static_cast<const char*> (ptr), capability) == 0)
                        return 1;
            return 0;
        default:
            return 0;
    }
}

bool HostSession::attach (AEffect* newEffect, std::string& error)
{
    if (newEffect == nullptr)
    {
        error = "the plug-in's entry point returned no effect";
        return false;
    }

    if (newEffect->magic != kEffectMagic)
    {
        error = "the plug-in's effect record has a wrong magic number";
        return false;
    }

    // user is set before effOpen, so callbacks made during effOpen already reach this session
    // through it.
    effect = newEffect;
    effect->user = this;
    dispatch (effOpen);
    opened = true;
    return true;
}

void HostSession::close()
{
    // effClose goes out at most once per attach; effect is cleared either way, so dispatch-based
    // methods need a new attach afterwards.
    if (effect != nullptr && opened)
    {
        dispatch (effClose);
        opened = false;
    }
    effect = nullptr;
}

VstIntPtr HostSession::dispatch (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    // Precondition: attach has succeeded and close has not run since, or effect is null.
    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}

std::string HostSession::dispatchString (VstInt32 opcode, VstInt32 index)
{
    // Generous room: plug-ins are known to write past the documented lengths.
    char buffer[512] = {};
    // The zeroed buffer makes a plug-in that writes nothing yield an empty string.
    dispatch (opcode, index, 0, buffer);
    // Terminates the text even if the plug-in filled all 512 bytes.
    buffer[sizeof (buffer) - 1] = 0;
    return buffer;
}

HostSession::Identity HostSession::readIdentity()
{
    Identity id;
    id.effectName = dispatchString (effGetEffectName);
    id.vendor = dispatchString (effGetVendorString);
    id.product = dispatchString (effGetProductString);
    id.uniqueId = effect->uniqueID;
    id.version = effect->version;
    id.vendorVersion = (int32_t) dispatch (effGetVendorVersion);
    id.vstVersion = (int32_t) dispatch (effGetVstVersion);
    id.category = (int32_t) dispatch (effGetPlugCategory);
    id.flags = effect->flags;
    id.numInputs = effect->numInputs;
    id.numOutputs = effect->numOutputs;
    id.numParams = effect->numParams;
    id.numPrograms = effect->numPrograms;
    id.midiInputChannels = (int32_t) dispatch (effGetNumMidiInputChannels);
    id.midiOutputChannels = (int32_t) dispatch (effGetNumMidiOutputChannels);
    id.tailSize = (int32_t) dispatch (effGetTailSize);

    for (auto* question : pluginCapabilityQuestions)
        id.canDo.emplace_back (question, dispatch (effCanDo, 0, 0, const_cast<char*> (question)) > 0);

    return id;
}

std::vector<HostSession::Parameter> HostSession::readParameters()
{
    std::vector<Parameter> parameters;

    for (VstInt32 i = 0; i < effect->numParams; ++i)
    {
        Parameter parameter;
        parameter.name = dispatchString (effGetParamName, i);
        parameter.display = dispatchString (effGetParamDisplay, i);
        parameter.label = dispatchString (effGetParamLabel, i);
        // Values come from getParameter directly, not the dispatcher, in the 0..1 range the
        // plug-in keeps.
        parameter.value = effect->getParameter (effect, i);
        parameters.push_back (parameter);
    }

    return parameters;
}

std::vector<uint8_t> HostSession::getChunk()
{
    void* data = nullptr;
    // The plug-in writes a pointer to its own memory into data and returns the size; the bytes are
    // copied at once into host-owned storage.
    const auto size = dispatch (effGetChunk, 0, 0, &data);

    if (data == nullptr || size <= 0)
        return {};

    const auto* bytes = static_cast<const uint8_t*> (data);
    return std::vector<uint8_t> (bytes, bytes + size);
}

bool HostSession::setChunk (const std::vector<uint8_t>& data)
{
    // The copy gives the plug-in a writable buffer; the plug-in's answer is not examined, and true
    // is returned in every case.
    auto copy = data;
    dispatch (effSetChunk, 0, (VstIntPtr) copy.size(), copy.data());
    return true;
}

void HostSession::updateTimeInfo (int64_t samplePosition, bool playing)
{
    // For example, sample 66150 at 44100 Hz and 120 bpm is 1.5 s, so 3 quarter notes, and
    // barStartPos is floor(3/4)*4 = 0; at 5 quarter notes it would be 4, as a 4/4 bar is assumed.
    const double quarterNotes = (double) samplePosition / current.sampleRate * current.tempo / 60.0;

    timeInfo = {};
    timeInfo.samplePos = (double) samplePosition;
    timeInfo.sampleRate = current.sampleRate;
    timeInfo.ppqPos = quarterNotes;
    timeInfo.tempo = current.tempo;
    timeInfo.barStartPos = std::floor (quarterNotes / 4.0) * 4.0;
    timeInfo.timeSigNumerator = 4;
    timeInfo.timeSigDenominator = 4;
    // kVstTransportChanged is set only on the block that starts at position zero.
    timeInfo.flags = kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid
                   | (playing ? kVstTransportPlaying : 0)
                   | (samplePosition == 0 ? kVstTransportChanged : 0);
}

void HostSession::receiveEvents (const VstEvents* events)
{
    // Events are dropped while keepEvents is false, that is between startPlaying and stopPlaying.
    if (events == nullptr || ! keepEvents)
        return;

    for (VstInt32 i = 0; i < events->numEvents; ++i)
    {
        const VstEvent* event = events->events[i];
        if (event == nullptr)
            continue;

        ReceivedEvent copy;
        // deltaFrames is relative to the current block; adding blockStart makes the position
        // absolute within the play.
        copy.samplePosition = blockStart + event->deltaFrames;

        if (event->type == kVstMidiType)
        {
            const auto* midi = reinterpret_cast<const VstMidiEvent*> (event);
            const auto status = (uint8_t) midi->midiData[0];
            // Channel messages carry one or two data bytes; a short meta event
            // (FF type length data) fills all four.
            size_t size = 3;
            // For example, 0x90 (note on) keeps 3 bytes, 0xC3 (program change) keeps 2, and 0xFF
            // keeps all 4.
            if (status == 0xff)
                size = 4;
            else if ((status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0)
                size = 2;
            copy.bytes.assign (reinterpret_cast<const uint8_t*> (midi->midiData),
                               reinterpret_cast<const uint8_t*> (midi->midiData) + size);
        }
        else if (event->type == kVstSysExType)
        {
            const auto* sysex = reinterpret_cast<const VstMidiSysexEvent*> (event);
            if (sysex->sysexDump != nullptr && sysex->dumpBytes > 0)
                copy.bytes.assign (reinterpret_cast<const uint8_t*> (sysex->sysexDump),
                                   reinterpret_cast<const uint8_t*> (sysex->sysexDump) + sysex->dumpBytes);
        }

        // Events of other types and sysex with no dump produce no bytes and are not kept.
        if (! copy.bytes.empty())
            received.push_back (std::move (copy));
    }
}

void HostSession::startProcessing (const PlaySettings& settings)
{
    current = settings;
    // Each run returns only the events of that run.
    received.clear();

    const int numIns = effect->numInputs, numOuts = effect->numOutputs;
    // One zero-filled buffer of blockSize floats per channel; the inputs are never written, so the
    // plug-in hears silence.
    inputs.assign ((size_t) numIns, std::vector<float> ((size_t) settings.blockSize));
    outputs.assign ((size_t) numOuts, std::vector<float> ((size_t) settings.blockSize));
    inputPointers.clear();
    outputPointers.clear();
    // Pointers are taken only after all buffers are assigned, and the buffers are not resized
    // until the next startProcessing, so they stay valid.
    for (auto& channel : inputs) inputPointers.push_back (channel.data());
    for (auto& channel : outputs) outputPointers.push_back (channel.data());

    // Sample rate and block size are set while the plug-in is off; mains on and effStartProcess
    // follow, and blockStart is reset so time restarts at zero.
    dispatch (effSetSampleRate, 0, 0, nullptr, (float) settings.sampleRate);
    dispatch (effSetBlockSize, 0, settings.blockSize);
    dispatch (effMainsChanged, 0, 1);
    dispatch (effStartProcess);
    blockStart = 0;
}

void HostSession::processUntil (int64_t endSample, bool playing)
{
    // The last block is shortened: with endSample 1000 and blockSize 512, blocks of 512 and 488
    // are processed.
    while (blockStart < endSample)
        processBlock ((VstInt32) std::min<int64_t> (current.blockSize, endSample - blockStart), playing);
}

void HostSession::processBlock (VstInt32 length, bool playing)
{
    // Time info is updated first, so a getTime call from the plug-in during this block reports the
    // block's start.
    updateTimeInfo (blockStart, playing);
    sendHostInput (length);
    effect->processReplacing (effect, inputPointers.data(), outputPointers.data(), length);
    blockStart += length;
}

void HostSession::sendHostInput (VstInt32 length)
{
    // A block covers the half-open range [blockStart, blockStart + length).
    const auto inBlock = [this, length] (int64_t sample) { return sample >= blockStart && sample < blockStart + length; };

    for (const auto& change : current.parameterChanges)
        if (inBlock (change.sample))
            effect->setParameter (effect, change.index, change.value);

    // blockMidi is rebuilt for each block; the list points into it, so it must not change until
    // the next call.
    blockMidi.clear();
    for (const auto& input : current.midiIn)
    {
        if (! inBlock (input.sample))
            continue;

        VstMidiEvent event {};
        event.type = kVstMidiType;
        event.byteSize = (VstInt32) sizeof (VstMidiEvent);
        event.deltaFrames = (VstInt32) (input.sample - blockStart);
        // Only three bytes are copied; the fourth midiData byte stays 0 from the
        // value-initialisation.
        std::memcpy (event.midiData, input.bytes, sizeof (input.bytes));
        blockMidi.push_back (event);
    }

    // The event list ends in as many pointers as it holds events (room for two is
    // declared); it is built in storage of pointer-sized words, its header two of them.
    static_assert (offsetof (VstEvents, events) == 2 * sizeof (VstEvent*), "VstEvents layout");
    // For example, 3 events take 2 + 3 = 5 words and no events take 2 + 2 = 4, so the two declared
    // pointer slots always exist.
    blockEventList.assign (2 + std::max<size_t> (2, blockMidi.size()), nullptr);
    // Placement new puts the header at the start of that storage; the events array then runs on
    // into the extra words.
    auto* list = new (blockEventList.data()) VstEvents {};
    list->numEvents = (VstInt32) blockMidi.size();
    for (size_t i = 0; i < blockMidi.size(); ++i)
        list->events[i] = reinterpret_cast<VstEvent*> (&blockMidi[i]);

    // Sent for every block, even with no events.
    dispatch (effProcessEvents, 0, 0, list);
}

int64_t HostSession::samplesOf (const PlaySettings& settings)
{
    // bars * 4 quarter notes * 60 / tempo seconds * sampleRate; for example, 4 bars at 120 bpm and
    // 44100 Hz is 16 * 0.5 s = 8 s, or 352800 samples.
    return (int64_t) std::llround (settings.bars * 4.0 * 60.0 / settings.tempo * settings.sampleRate);
}

std::vector<HostSession::ReceivedEvent> HostSession::play (const PlaySettings& settings)
{
    startProcessing (settings);
    processUntil (samplesOf (settings), true);

    // Then the transport stops, and a host goes on calling the plug-in: what still
    // sounds ends a little later, with the plug-in's note-offs for every key.
    processUntil (blockStart + stoppedTailSamples, false);

    stopProcessing();
    return received;
}

void HostSession::stopProcessing()
{
    // The reverse of startProcessing's order: stop processing, then mains off.
    dispatch (effStopProcess);
    dispatch (effMainsChanged, 0, 0);
}

void HostSession::runTransport (const PlaySettings& settings)
{
    startProcessing (settings);
    // Processing is not stopped here; the plug-in stays switched on.
    processUntil (samplesOf (settings), true);
}

void HostSession::startPlaying (const PlaySettings& settings)
{
    startProcessing (settings);
    // Set after startProcessing, which does not touch keepEvents.
    keepEvents = false;
}

void HostSession::playNextBlock()
{
    // Always a full block, so blockStart advances by blockSize each call.
    processBlock (current.blockSize, true);
}

void HostSession::stopPlaying()
{
    stopProcessing();
    // Restores collection so a later play keeps its events again.
    keepEvents = true;
}
