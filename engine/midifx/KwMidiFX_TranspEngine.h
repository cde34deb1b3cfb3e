#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/MidiFxTranspData.h"

// Moves every note that reaches it by -12..12 semitones; with MIDI control on, a
// note of the MIDI map's transpose zone sets the amount in the block it arrives in.
class KwMidiFX_TranspEngine : public KwMidiFxProcBase
{
public:
    explicit KwMidiFX_TranspEngine (MidiFxTranspData& model) : data (model) {}

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

    int32_t currentShift (const std::vector<SeqNote>& notes, const ModBlock& modBlock,
                          const std::vector<MidiMapEvent>& midiMapEvents, int32_t numSamples) const noexcept;

private:
    MidiFxTranspData& data;
};
