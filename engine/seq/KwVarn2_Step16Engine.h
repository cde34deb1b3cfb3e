#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/Step16SeqData.h"
#include "engine/seq/StepRepeatState.h"

#include <array>

// Sequencer engine of mode 3: sixteen steps played in an order their actions shape.
// A step can be divided into 2, 3 or 4 faster notes or repeated on 2, 3 or 4 clock
// steps, muted, skipped, turn the sequence back towards the first step or send it
// back there.
class KwVarn2_Step16Engine : public KwSeqEngBase
{
public:
    enum Action { normal = 0, divide2 = 1, divide3 = 2, divide4 = 3, mute = 4, skip = 5, reverse = 6, resetToFirst = 7 };

    explicit KwVarn2_Step16Engine (Step16SeqData* data);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override;
    void setModulationBlock (const juce::dsp::AudioBlock<float>& block) override { modBlock = block; }

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override;

private:
    struct BlockContext
    {
        const Step16SeqSnapshot* snapshot;
        const SeqCtrlSnapshot* ctrl;
        juce::dsp::AudioBlock<float> view;
        double ticksPerStep;
        bool* stepTriggered;
    };

    int action (const Step16SeqSnapshot& s, int step) const noexcept;
    int nextStep (const Step16SeqSnapshot& s, int32_t stepSampleOffset, double ticksPerStep, int32_t numSamples, double samplesPerTick) noexcept;
    SeqNote makeStepNote (const BlockContext& context, int step, double samplesPerTick, int32_t position) noexcept;
    bool passesProbability (const Step16SeqSnapshot& s, int step) noexcept;
    bool inStepWindow (int step) const noexcept { return step >= stepWindowStart && step < stepWindowEnd; }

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

    Step16SeqData* model;
    StepQueue stepQueue;
    const int repeatFactors[3] { 2, 3, 4 };
    int searchGuard = 0;
    bool reversing = false;
    juce::dsp::AudioBlock<float> modBlock;
    StepRepeatState repeat;
};
