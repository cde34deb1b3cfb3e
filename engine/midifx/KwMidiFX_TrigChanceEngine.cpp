/*
 * Mutes random notes per block. processEffect refreshes the cached key mask when flagged, computes
 * the chance with its modulation, and gets the candidate range from currentRange. Then, for each
 * candidate note, it draws from the shared Random and zeroes the velocity when the draw exceeds
 * the chance.
 */
#include "engine/midifx/KwMidiFX_TrigChanceEngine.h"

KwMidiFX_TrigChanceEngine::KwMidiFX_TrigChanceEngine (MidiFxNoteChanceData& model) : data (model)
{
    keyEnabled.fill (true);
    random.setSeed (1);
    random.setSeedRandomly();
}

KwMidiFX_TrigChanceEngine::TargetRange KwMidiFX_TrigChanceEngine::currentRange (const ModBlock& modBlock) const noexcept
{
    // A fraction maps to a note by truncation, so 0.5 gives 63.
    auto scaled = [] (float fraction) { return (int32_t) (127.0f * juce::jlimit (0.0f, 1.0f, fraction)); };

    TargetRange range;
    range.lo = scaled (data.targetLow.value.load());
    // hi is exclusive, so a high setting of 1.0 gives 128 and includes note 127. hi never falls
    // below lo.
    range.hi = juce::jmax (range.lo, 1 + scaled (data.targetHigh.value.load()));

    // Modulated edges start from the full range and follow the block maximum.
    if (data.targetHigh.modulationActive.load())
    {
        // Reads the block maximum (index -1). A sum of -0.5 gives scaled(0.5) + 1 = 64, while any
        // positive sum clamps to 128.
        range.hi = 1 + scaled (1.0f + sumModulation (modBlock, data.targetHigh, -1));
        range.lo = juce::jmin (range.lo, range.hi);
    }

    if (data.targetLow.modulationActive.load())
    {
        // Starts from 0, so a sum of 0.25 gives lo = 31 and a negative sum gives 0.
        range.lo = scaled (sumModulation (modBlock, data.targetLow, -1));
        range.hi = juce::jmax (range.lo, range.hi);
    }

    return range;
}

bool KwMidiFX_TrigChanceEngine::isCandidate (int32_t noteNumber, TargetRange range) const noexcept
{
    // A note an earlier effect removed (-1) is no candidate and never indexes the keys.
    return noteNumber >= 0 && noteNumber >= range.lo && noteNumber < range.hi && keyEnabled[(size_t) (noteNumber % 12)];
}

void KwMidiFX_TrigChanceEngine::processEffect (juce::MidiBuffer&, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                               std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>&,
                                               double, int32_t, int32_t numSamples)
{
    // The flag is cleared before the copy, so a key written meanwhile raises it
    // again and is taken in the next block.
    if (data.keysChanged.exchange (false))
        for (size_t k = 0; k < keyEnabled.size(); ++k)
            keyEnabled[k] = data.targetKeys[k].load();

    // The key copy above runs even while the effect is disabled, so a key change is not lost.
    if (! data.enabled.load())
        return;

    float chance = data.chance.value.load();
    if (data.chance.modulationActive.load())
        chance = juce::jlimit (0.0f, 1.0f, chance + sumModulation (modBlock, data.chance, modulationSampleIndex (notes, numSamples)));

    const auto range = currentRange (modBlock);

    auto drawFor = [&] (int32_t noteNumber, float& velocity)
    {
        // nextFloat lies in [0, 1). A chance of 1 therefore keeps every candidate, and a chance of
        // 0.3 mutes about 70%.
        if (isCandidate (noteNumber, range) && random.nextFloat() > chance)
            velocity = 0.0f;
    };

    // Generated notes are filtered only by offset here; isCandidate rejects removed notes.
    for (auto& note : notes)
        if (note.sampleOffset >= 0)
            drawFor (note.noteNumber, note.velocity);

    // Extra and echo notes are filtered by a non-negative noteId instead.
    for (auto* list : { &extraNotes, &echoNotes })
        for (auto& note : *list)
            if (note.noteId >= 0)
                drawFor (note.noteNumber, note.velocity);
}
