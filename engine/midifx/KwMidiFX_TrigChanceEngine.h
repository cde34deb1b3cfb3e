#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/MidiFxNoteChanceData.h"

#include <array>

// Mutes notes at random: a note in the target range whose pitch class is an
// enabled key keeps its velocity with the set chance and otherwise gets velocity 0.
class KwMidiFX_TrigChanceEngine : public KwMidiFxProcBase
{
public:
    explicit KwMidiFX_TrigChanceEngine (MidiFxNoteChanceData& model);

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

    // The block's candidate range, lo <= note < hi.
    struct TargetRange
    {
        int32_t lo = 0, hi = 128;
    };
    TargetRange currentRange (const ModBlock& modBlock) const noexcept;

    bool isCandidate (int32_t noteNumber, TargetRange range) const noexcept;

    juce::Random random;

private:
    MidiFxNoteChanceData& data;
    std::array<bool, MidiFxNoteChanceData::numKeys> keyEnabled;
};
