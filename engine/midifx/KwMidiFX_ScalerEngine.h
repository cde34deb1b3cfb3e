#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/MidiFxScaleData.h"

#include <array>

// Forces notes into a scale: the scale map gives, per pitch class relative to the
// root (or, with root shift, per plain pitch class with the root added afterwards),
// the pitch class the note becomes, or -1 to drop the note.
class KwMidiFX_ScalerEngine : public KwMidiFxProcBase
{
public:
    using Table = std::array<int, MidiFxScaleData::tableSize>;

    explicit KwMidiFX_ScalerEngine (MidiFxScaleData& model);

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

    // The note a note number becomes under the table, or -1 when it is dropped.
    static int32_t mapNote (const Table& table, int32_t noteNumber, int32_t root, bool rootShift) noexcept;

    const Table& getActiveTable() const noexcept { return activeTable; }

private:
    MidiFxScaleData& data;
    Table activeTable;
};
