#pragma once

#include "engine/seq/SixteenStepEngine.h"
#include "engine/seq/Step16SeqData.h"

#include <array>

// Sequencer engine of mode 3: sixteen steps played in an order their actions shape.
// A step can be divided into 2, 3 or 4 faster notes or repeated on 2, 3 or 4 clock
// steps, muted, skipped, turn the sequence back towards the first step or send it
// back there.
class KwVarn2_Step16Engine final : public SixteenStepEngine<KwVarn2_Step16Engine, Step16SeqData, Step16SeqSnapshot>
{
public:
    enum Action { normal = 0, divide2 = 1, divide3 = 2, divide4 = 3, mute = 4, skip = 5, reverse = 6, resetToFirst = 7 };

    explicit KwVarn2_Step16Engine (Step16SeqData* data);

    void reset() override;

private:
    friend class SixteenStepEngine<KwVarn2_Step16Engine, Step16SeqData, Step16SeqSnapshot>;

    int chooseStep (const BlockContext& context, int32_t stepSampleOffset, int32_t numSamples, double samplesPerTick) noexcept
    {
        searchGuard = 0;
        return nextStep (*context.snapshot, stepSampleOffset, context.ticksPerStep, numSamples, samplesPerTick);
    }
    // Every step is on and none slides; a muted step shows but does not sound.
    static bool stepIsOn (const Step16SeqSnapshot&, int) noexcept { return true; }
    static bool slides (const Step16SeqSnapshot&, int) noexcept { return false; }
    bool reachesNote (const Step16SeqSnapshot& s, int step, bool& play) const noexcept
    {
        play = action (s, step) != mute;
        return step >= 0;
    }

    int action (const Step16SeqSnapshot& s, int step) const noexcept;
    int nextStep (const Step16SeqSnapshot& s, int32_t stepSampleOffset, double ticksPerStep, int32_t numSamples, double samplesPerTick) noexcept;

    // The steps still to play in this pass, front first (at most sixteen).
    struct StepQueue
    {
        std::array<int, 16> items {};
        int head = 0, size = 0;
        bool empty() const noexcept { return size <= 0; }
        int front() const noexcept { return items[(size_t) head]; }
        void popFront() noexcept { if (size > 0) { ++head; --size; } }
        void clear() noexcept { head = size = 0; }
        void push (int v) noexcept
        {
            if (size == 0)
                head = 0;
            if (head + size < 16)
                items[(size_t) (head + size++)] = v;
        }
    };

    StepQueue stepQueue;
    const int repeatFactors[3] { 2, 3, 4 };
    int searchGuard = 0;
    bool reversing = false;
};
