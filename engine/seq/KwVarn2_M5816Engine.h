#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/M5816SeqData.h"
#include "engine/seq/StepDirectionPicker.h"
#include "engine/seq/StepRepeatState.h"

// Sequencer engine of mode 2: a sixteen-step stage sequencer. The shared direction,
// start and size controls choose the next step, passing over skipped ones; the step's
// count code divides it into 4, 3 or 2 notes, plays it once or holds it for 2, 3 or
// 4 clock steps, and its play and tie switches shape those notes.
class KwVarn2_M5816Engine : public KwSeqEngBase
{
public:
    explicit KwVarn2_M5816Engine (M5816SeqData* data);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override;
    void setModulationBlock (const juce::dsp::AudioBlock<float>& block) override { modBlock = block; }

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override;

private:
    // Note count per count code 0..6: divide into 4, 3, 2; plain; hold for 2, 3, 4.
    static constexpr int repeatCounts[7] { 4, 3, 2, 1, 2, 3, 4 };

    // The count code of a step, held to the seven known ones.
    static int countCodeOf (const M5816SeqSnapshot& s, int step) noexcept;

    struct BlockContext
    {
        const M5816SeqSnapshot* snapshot;
        const SeqCtrlSnapshot* ctrl;
        juce::dsp::AudioBlock<float> view;
        double ticksPerStep;
        bool* stepTriggered;
    };

    struct SearchContext
    {
        const M5816SeqSnapshot* snapshot;
        int32_t position, numSamples;
        double samplesPerTick, ticksPerStep;
    };

    int nextStep (int direction, int start, int count, const SearchContext& context) noexcept;
    void setupRepeat (const SearchContext& context, int step) noexcept;
    SeqNote makeStepNote (const BlockContext& context, int step, double samplesPerTick, int32_t position) noexcept;
    bool passesProbability (const M5816SeqSnapshot& s, int step) noexcept;
    bool inStepWindow (int step) const noexcept { return step >= stepWindowStart && step < stepWindowEnd; }

    // Bounds one search: a pass has sixteen picks and each random pick up to 128
    // draws, so a search that finds nothing in this many picks never will.
    static constexpr int maximumPicks = 512;

    M5816SeqData* model;
    StepDirectionPicker picker;
    juce::dsp::AudioBlock<float> modBlock;
    StepRepeatState repeat;
};
