#pragma once

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <cstdint>
#include <string>
#include <vector>

// One loaded plug-in instance driven the way a VST 2 host drives it: the host
// callback, the time information, the dispatcher calls and the process loop.
class HostSession
{
public:
    // A three-byte MIDI message the host sends the plug-in at a sample of the play, in
    // the block that holds it, as live input or a track's notes would arrive.
    struct MidiInput
    {
        int64_t sample = 0;
        uint8_t bytes[3] {};
    };

    // A parameter the host sets (0..1) before the block that holds the sample, as its
    // automation or a user at its generic controls would.
    struct ParameterChange
    {
        int64_t sample = 0;
        int32_t index = 0;
        float value = 0.0f;
    };

    struct PlaySettings
    {
        double bars = 4.0;
        double tempo = 120.0;
        double sampleRate = 44100.0;
        int blockSize = 512;
        std::vector<MidiInput> midiIn;                  // in the order of their samples
        std::vector<ParameterChange> parameterChanges;
    };

    struct ReceivedEvent
    {
        int64_t samplePosition = 0;
        std::vector<uint8_t> bytes;
    };

    struct Identity
    {
        std::string effectName, vendor, product;
        int32_t uniqueId = 0, version = 0, vendorVersion = 0, vstVersion = 0, category = 0, flags = 0;
        int32_t numInputs = 0, numOutputs = 0, numParams = 0, numPrograms = 0;
        int32_t midiInputChannels = 0, midiOutputChannels = 0, tailSize = 0;
        std::vector<std::pair<std::string, bool>> canDo;
    };

    struct Parameter
    {
        std::string name, display, label;
        float value = 0.0f;
    };

    // Takes the effect that the entry point returned. `Open` must succeed first.
    HostSession();
    ~HostSession();

    HostSession (const HostSession&) = delete;
    HostSession& operator= (const HostSession&) = delete;

    static VstIntPtr VSTCALLBACK hostCallback (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                              VstIntPtr value, void* ptr, float opt);

    bool attach (AEffect* newEffect, std::string& error);

    Identity readIdentity();
    std::vector<Parameter> readParameters();

    std::vector<uint8_t> getChunk();
    bool setChunk (const std::vector<uint8_t>& data);

    // Plays with a running transport from position zero, then stops the transport
    // and goes on for a few thousand samples, as a host does, so that the plug-in
    // can end its notes. Collects all events.
    std::vector<ReceivedEvent> play (const PlaySettings& settings);

    // Plays with a running transport from position zero for the settings' bars and stops
    // calling the plug-in there, the transport still running, as a host paused in mid-play
    // would leave it.
    void runTransport (const PlaySettings& settings);

    // As a host's audio thread plays: startPlaying starts the transport at position zero,
    // each playNextBlock then plays one block of the settings' size with the transport
    // running, and stopPlaying ends processing. What the plug-in sends here is not kept.
    // Only the thread that plays calls playNextBlock; the others may use the editor.
    void startPlaying (const PlaySettings& settings);
    void playNextBlock();
    void stopPlaying();

    void close();

private:
    VstIntPtr dispatch (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);
    std::string dispatchString (VstInt32 opcode, VstInt32 index = 0);
    VstIntPtr answer (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    void receiveEvents (const VstEvents* events);
    void updateTimeInfo (int64_t samplePosition, bool playing);
    void startProcessing (const PlaySettings& settings);
    void stopProcessing();
    void processBlock (VstInt32 length, bool playing);
    // Sets the parameters and sends the MIDI that the play settings give for this block.
    void sendHostInput (VstInt32 length);
    // Processes blocks of the current block size up to the sample, the transport playing
    // or stopped.
    void processUntil (int64_t endSample, bool playing);
    static int64_t samplesOf (const PlaySettings& settings);

    AEffect* effect = nullptr;
    bool opened = false;
    PlaySettings current;
    VstTimeInfo timeInfo {};
    int64_t blockStart = 0;
    std::vector<ReceivedEvent> received;
    std::vector<VstMidiEvent> blockMidi;
    std::vector<VstEvent*> blockEventList;
    bool keepEvents = true;
    std::vector<std::vector<float>> inputs, outputs;
    std::vector<float*> inputPointers, outputPointers;
};
