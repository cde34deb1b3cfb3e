#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/MidiFxVeloData.h"
#include "engine/midifx/CurveTable.h"

// Reshapes the velocities within a chosen range: a random offset of adjustable
// spread, then the drawn velocity curve.
class KwMidiFX_VeloEngine : public KwMidiFxProcBase
{
public:
    explicit KwMidiFX_VeloEngine (MidiFxVeloData& model) : data (model) {}

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

    const CurveTable& getCurve() const noexcept { return curve; }
    juce::Random random;

private:
    MidiFxVeloData& data;
    CurveTable curve;
    MidiFxVeloData::Curve curveBuffer {};
};
