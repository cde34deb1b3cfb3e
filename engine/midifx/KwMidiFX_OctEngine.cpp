/*
 * Shifts every live note by whole octaves each block. currentOctaves reads the octave setting and,
 * when modulation is active, its modulation at the block's modulation sample, then returns the
 * shift in semitones. processEffect hands that shift to the base class's shiftLiveNotes.
 */
#include "engine/midifx/KwMidiFX_OctEngine.h"

#include <cmath>

int32_t KwMidiFX_OctEngine::currentOctaves (const std::vector<SeqNote>& notes, const ModBlock& modBlock, int32_t numSamples) const noexcept
{
    float octaves = juce::jlimit (-2.0f, 2.0f, data.octave.value.load());

    // Floored, not rounded: a small negative modulation already goes one octave down.
    if (data.octave.modulationActive.load())
        octaves = juce::jlimit (-2.0f, 2.0f, std::floor (octaves + 4.5f * sumModulation (modBlock, data.octave, modulationSampleIndex (notes, numSamples))));

    // The result is semitones, -24..24, not octaves. For example, a value of 0 with a modulation
    // sum of -0.1 gives floor(-0.45) = -1, so -12.
    return (int32_t) (12.0f * octaves);
}

void KwMidiFX_OctEngine::processEffect (juce::MidiBuffer&, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                        std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>&,
                                        double, int32_t, int32_t numSamples)
{
    if (! data.enabled.load())
        return;

    const auto semitones = currentOctaves (notes, modBlock, numSamples);
    // A zero shift leaves the note lists untouched.
    if (semitones != 0)
        shiftLiveNotes (notes, extraNotes, echoNotes, semitones);
}
