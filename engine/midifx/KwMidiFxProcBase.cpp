/*
 * Shared helpers for every MIDI effect. These combine a control's two modulation slots into one
 * clamped sum, pick the sample at which to read modulation, and shift all live notes by semitones.
 */
#include "engine/midifx/KwMidiFxProcBase.h"

#include "engine/KwSeqEngBase.h"

float KwMidiFxProcBase::sumModulation (const ModBlock& modBlock, int32_t source1, float depth1,
                                       int32_t source2, float depth2, int32_t sampleIndex) const noexcept
{
    float sum = 0.0f;
    const int32_t sources[] = { source1, source2 };
    const float depths[] = { depth1, depth2 };

    for (int slot = 0; slot < 2; ++slot)
    {
        // A slot with an invalid source or zero depth adds nothing, so two such slots give 0.
        if (! isValidModulationSource (sources[slot]) || depths[slot] == 0.0f)
            continue;

        // The depth is shaped through curve1 before it scales the source's value.
        sum += curveLookupSigned (curveTables->curve1, depths[slot]) * readModulationSource (modBlock, sources[slot], sampleIndex);
    }

    // Two slots of 0.8 each sum to 1.6, which is clamped to 0.999999.
    return juce::jlimit (-0.999999f, 0.999999f, sum);
}

float KwMidiFxProcBase::sumModulation (const ModBlock& modBlock, const ModulatedValue& control, int32_t sampleIndex) const noexcept
{
    return sumModulation (modBlock, control.source1.load(), control.depth1.load(),
                          control.source2.load(), control.depth2.load(), sampleIndex);
}

int32_t KwMidiFxProcBase::modulationSampleIndex (const std::vector<SeqNote>& notes, int32_t numSamples) noexcept
{
    // Offset 0 never decides the index. With offsets 0 and 300 in a 256-sample block, the result
    // is 255.
    for (const auto& note : notes)
        if (note.sampleOffset > 0)
            return juce::jmin (note.sampleOffset, numSamples - 1);

    return -1;
}

void KwMidiFxProcBase::shiftLiveNotes (std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                       std::vector<FxNote>& echoNotes, int32_t semitones)
{
    forEachLiveNote (notes, extraNotes, echoNotes, [semitones] (int32_t& noteNumber, float&)
    {
        // Note 120 shifted by 12 is held at 127.
        noteNumber = juce::jlimit (0, 127, noteNumber + semitones);
    });
}
