/*
 * Builds the block's harmony voices from the pitch-shift and velocity parameters, each optionally
 * modulated at one sample of the block. It then adds one shifted, velocity-scaled copy per voice
 * for every live generated note and for every echo already in the list. buildVoices must run
 * first, since makeHarmony reads only the cached voices. Each copy keeps the ID of the note it
 * came from.
 */
#include "engine/midifx/KwMidiFX_HarmonizerEngine.h"

#include <cmath>

namespace
{
// Wider than any note distance, so clamping the shift changes no result while
// keeping the sum with a note number far from overflow.
constexpr float shiftLimit = 255.0f;
} // namespace

KwMidiFX_HarmonizerEngine::KwMidiFX_HarmonizerEngine (MidiFxHarmonizerData& model) : data (model)
{
    // Reserved once, so clearing and refilling the voices each block normally does not allocate.
    voices.reserve (12);
}

bool KwMidiFX_HarmonizerEngine::buildVoices (const ModBlock& modBlock, int32_t sampleIndex)
{
    voices.clear();

    for (int v = 0; v < MidiFxHarmonizerData::numVoices; ++v)
    {
        const auto& pitch = data.pitchShift[v];
        const auto& velocity = data.voiceVelocity[v];

        auto semitones = (int32_t) juce::jlimit (-shiftLimit, shiftLimit, pitch.value.load());
        float factor = velocity.value.load();

        if (pitch.modulationActive.load())
            semitones = (int32_t) juce::jlimit (-36.0f, 36.0f, std::round (sumModulation (modBlock, pitch, sampleIndex) * 36.0f + (float) semitones));

        if (velocity.modulationActive.load())
            factor = juce::jlimit (0.0f, 2.0f, sumModulation (modBlock, velocity, sampleIndex) + velocity.value.load());

        // A voice with no shift would only double the note, and a zero factor would be silent, so
        // both are left out.
        if (semitones != 0 && factor > 0.0f)
            voices.push_back ({ factor, semitones });
    }

    return ! voices.empty();
}

FxNote KwMidiFX_HarmonizerEngine::makeHarmony (const HarmonyVoice& voice, int32_t noteId, int32_t sampleOffset,
                                               float velocity, int32_t noteNumber) const noexcept
{
    // A shift past the MIDI range is pinned to the edge: note 120 shifted by 12 gives 127.
    return { noteId, sampleOffset, juce::jlimit (0.001f, 1.0f, voice.velocityScale * velocity),
             juce::jlimit (0, 127, noteNumber + voice.semitones) };
}

void KwMidiFX_HarmonizerEngine::processEffect (juce::MidiBuffer&, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                               std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>&,
                                               double, int32_t, int32_t numSamples)
{
    if (! data.enabled.load() || notes.empty())
        return;

    if (! buildVoices (modBlock, modulationSampleIndex (notes, numSamples)))
        return;

    for (const auto& note : notes)
        if (isLive (note))
            for (const auto& voice : voices)
                extraNotes.push_back (makeHarmony (voice, note.noteId, note.sampleOffset, note.velocity, note.noteNumber));

    // Only the echoes that were there before this step are harmonized.
    const auto echoCount = echoNotes.size();
    for (size_t i = 0; i < echoCount; ++i)
    {
        // Copied by value, because the push_back below can reallocate echoNotes and leave a
        // reference dangling.
        const auto echo = echoNotes[i];
        if (echo.noteNumber >= 0 && echo.sampleOffset >= 0)
            for (const auto& voice : voices)
                echoNotes.push_back (makeHarmony (voice, echo.noteId, echo.sampleOffset, echo.velocity, echo.noteNumber));
    }
}
