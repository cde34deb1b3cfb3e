#pragma once

#include "engine/seq/M5816SeqData.h"
#include "engine/seq/SixteenStepEngine.h"
#include "engine/seq/StepDirectionPicker.h"

// Sequencer engine of mode 2: a sixteen-step stage sequencer. The shared direction,
// start and size controls choose the next step, passing over skipped ones; the step's
// count code divides it into 4, 3 or 2 notes, plays it once or holds it for 2, 3 or
// 4 clock steps, and its play and tie switches shape those notes.
class KwVarn2_M5816Engine final : public SixteenStepEngine<KwVarn2_M5816Engine, M5816SeqData, M5816SeqSnapshot>
{
public:
    explicit KwVarn2_M5816Engine (M5816SeqData* data);

    void reset() override;

private:
    friend class SixteenStepEngine<KwVarn2_M5816Engine, M5816SeqData, M5816SeqSnapshot>;

    // The order, each control moved by its modulation, picks the step; a step start
    // without a step still ends what a divided step had pending.
    int chooseStep (const BlockContext& context, int32_t stepSampleOffset, int32_t numSamples, double samplesPerTick) noexcept;
    static bool stepIsOn (const M5816SeqSnapshot& s, int step) noexcept { return s.on[step].load() > 0.5f; }
    static bool slides (const M5816SeqSnapshot& s, int step) noexcept { return s.slide[step].load() > 0.5f; }
    bool reachesNote (const M5816SeqSnapshot&, int step, bool&) const noexcept { return inStepWindow (step); }

    // Note count per count code 0..6: divide into 4, 3, 2; plain; hold for 2, 3, 4.
    static constexpr int repeatCounts[7] { 4, 3, 2, 1, 2, 3, 4 };

    // The count code of a step, held to the seven known ones.
    static int countCodeOf (const M5816SeqSnapshot& s, int step) noexcept;

    struct SearchContext
    {
        const M5816SeqSnapshot* snapshot;
        int32_t position, numSamples;
        double samplesPerTick, ticksPerStep;
    };

    int nextStep (int direction, int start, int count, const SearchContext& context) noexcept;
    void setupRepeat (const SearchContext& context, int step) noexcept;

    // Bounds one search: a pass has sixteen picks and each random pick up to 128
    // draws, so a search that finds nothing in this many picks never will.
    static constexpr int maximumPicks = 512;

    StepDirectionPicker picker;
};
