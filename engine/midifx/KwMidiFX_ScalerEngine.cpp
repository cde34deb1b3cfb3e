/*
 * Maps live notes through a twelve-entry scale table each block. The constructor fills the table
 * as an identity, so notes pass unchanged until the first table is taken. processEffect takes any
 * new table, derives the root from the setting and its modulation, and rewrites each live note
 * through mapNote.
 */
#include "engine/midifx/KwMidiFX_ScalerEngine.h"

#include <cmath>

KwMidiFX_ScalerEngine::KwMidiFX_ScalerEngine (MidiFxScaleData& model) : data (model)
{
    for (int i = 0; i < MidiFxScaleData::tableSize; ++i)
        activeTable[(size_t) i] = i;
}

int32_t KwMidiFX_ScalerEngine::mapNote (const Table& table, int32_t noteNumber, int32_t root, bool rootShift) noexcept
{
    // Without root shift, a note below the root is held at distance 0 and so takes the root's own
    // entry.
    const int32_t d = rootShift ? noteNumber : juce::jmax (noteNumber - root, 0);
    const int32_t entry = table[(size_t) (d % 12)];

    // A dropped note becomes -1, which isLive then excludes from later effects.
    if (entry < 0)
        return -1;

    // Note 64 with root 2 gives d = 62, pitch class 2 and octave 5. An entry of 3 there yields 60
    // + 3 + 2 = 65.
    return juce::jlimit (0, 127, 12 * (d / 12) + entry + root);
}

void KwMidiFX_ScalerEngine::processEffect (juce::MidiBuffer&, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                           std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>&,
                                           double, int32_t, int32_t numSamples)
{
    if (! data.enabled.load())
        return;

    // A new table is taken only when the message thread is not parsing one right
    // now; otherwise it waits for the next block.
    if (data.tableChanged.load())
        data.tryTakeScaleTable (activeTable);

    float root = juce::jlimit (0.0f, 11.0f, data.root.value.load());
    if (data.root.modulationActive.load())
    {
        const float m = sumModulation (modBlock, data.root, modulationSampleIndex (notes, numSamples));
        // Modulation moves the root in whole steps of up to ±11. For example, root 5 with m = 0.3
        // gives 5 + round(3.3) = 8.
        root = juce::jlimit (0.0f, 11.0f, std::round (root + std::round (11.0f * m)));
    }

    const auto r = (int32_t) root;
    const bool rootShift = data.rootShift.load();

    forEachLiveNote (notes, extraNotes, echoNotes, [&] (int32_t& noteNumber, float&)
    {
        noteNumber = mapNote (activeTable, noteNumber, r, rootShift);
    });
}
