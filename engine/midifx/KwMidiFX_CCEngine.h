#pragma once

#include "engine/midifx/KwMidiFxControllerBase.h"
#include "engine/midifx/MidiFxCcData.h"

#include <array>

// Sends up to eight control-change controllers on the output channel about every
// 11 ms, each slot only when its output changed since it was last sent.
class KwMidiFX_CCEngine : public KwMidiFxControllerBase
{
public:
    explicit KwMidiFX_CCEngine (MidiFxCcData& model) : data (model) { lastValues.fill (0.0f); }

    void reset() override;

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

private:
    MidiFxCcData& data;
    std::array<float, MidiFxCcData::numSlots> lastValues;
};
