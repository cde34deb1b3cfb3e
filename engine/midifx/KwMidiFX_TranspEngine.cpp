/*
 * Computes the block's transposition and applies it to every live note. The value comes from the
 * setting, may be overridden by a MIDI map note, and then has modulation added on top.
 */
#include "engine/midifx/KwMidiFX_TranspEngine.h"

#include <cmath>

int32_t KwMidiFX_TranspEngine::currentShift (const std::vector<SeqNote>& notes, const ModBlock& modBlock,
                                             const std::vector<MidiMapEvent>& midiMapEvents, int32_t numSamples) const noexcept
{
    float t = juce::jlimit (-12.0f, 12.0f, data.transpose.value.load());

    if (data.midiControl.load())
    {
        // The zone spans 25 notes; its middle note means no transposition. The last
        // matching note of the block wins.
        const int64_t base = data.midiBaseNote.load();
        for (const auto& event : midiMapEvents)
        {
            const int64_t n = event.noteNumber;
            // With base note 48, note 48 gives -12, note 60 gives 0 and note 72 gives +12. Notes
            // outside 48..72 are ignored.
            if (n >= base && n <= base + 24)
                t = (float) juce::jlimit<int64_t> (-12, 12, n - base - 12);
        }
    }

    if (data.transpose.modulationActive.load())
        t = juce::jlimit (-12.0f, 12.0f, std::floor (t + 24.5f * sumModulation (modBlock, data.transpose, modulationSampleIndex (notes, numSamples))));

    // Without modulation, a fractional setting is truncated toward zero, so 3.7 becomes 3.
    return (int32_t) t;
}

void KwMidiFX_TranspEngine::processEffect (juce::MidiBuffer&, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                           std::vector<FxNote>& echoNotes, const ModBlock& modBlock,
                                           const std::vector<MidiMapEvent>& midiMapEvents, double, int32_t, int32_t numSamples)
{
    if (! data.enabled.load())
        return;

    const auto shift = currentShift (notes, modBlock, midiMapEvents, numSamples);
    if (shift != 0)
        shiftLiveNotes (notes, extraNotes, echoNotes, shift);
}
