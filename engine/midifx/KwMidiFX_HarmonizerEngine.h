#pragma once

#include "engine/midifx/KwMidiFxProcBase.h"
#include "engine/midifx/MidiFxHarmonizerData.h"

// Adds up to six parallel notes to every note: each voice shifts the note and
// scales its velocity. The added notes carry the ID of the note they were made
// from, so they end with it.
class KwMidiFX_HarmonizerEngine : public KwMidiFxProcBase
{
public:
    struct HarmonyVoice
    {
        float velocityScale = 1.0f;
        int32_t semitones = 0;
    };

    explicit KwMidiFX_HarmonizerEngine (MidiFxHarmonizerData& model);

    void processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>& midiMapEvents,
                        double samplesPerQuarter, int32_t channel, int32_t numSamples) override;

    // Rebuilds the block's voices; false when no voice sounds.
    bool buildVoices (const ModBlock& modBlock, int32_t sampleIndex);
    const std::vector<HarmonyVoice>& getVoices() const noexcept { return voices; }

private:
    FxNote makeHarmony (const HarmonyVoice& voice, int32_t noteId, int32_t sampleOffset, float velocity, int32_t noteNumber) const noexcept;

    MidiFxHarmonizerData& data;
    std::vector<HarmonyVoice> voices;
};
