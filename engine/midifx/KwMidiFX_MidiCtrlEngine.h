#pragma once

#include "engine/midifx/KwMidiFxControllerBase.h"
#include "engine/midifx/MidiFxMidiCtrlData.h"

// Sends the mod wheel (controller 1), channel pressure and pitch bend on the output
// channel about every 11 ms, each only when it changed since it was last sent.
class KwMidiFX_MidiCtrlEngine : public KwMidiFxControllerBase
{
public:
    explicit KwMidiFX_MidiCtrlEngine (MidiFxMidiCtrlData& model) : data (model) {}

    void reset() override;

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

private:
    MidiFxMidiCtrlData& data;
    float lastModWheel = 0.0f, lastAftertouch = 0.0f, lastPitchBend = 0.0f;
};
