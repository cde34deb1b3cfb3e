/*
 * Declares the octave effect. It keeps a reference to its settings model and exposes
 * currentOctaves, so the block's shift can be read without running processEffect.
 */
#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/MidiFxOctData.h"

// Moves every note that reaches it by -2..2 octaves.
class KwMidiFX_OctEngine : public KwMidiFxProcBase
{
public:
    explicit KwMidiFX_OctEngine (MidiFxOctData& model) : data (model) {}

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

    // The block's octave shift, -2..2.
    int32_t currentOctaves (const std::vector<SeqNote>& notes, const ModBlock& modBlock, int32_t numSamples) const noexcept;

private:
    // Held by reference, so the model must outlive the engine.
    MidiFxOctData& data;
};
