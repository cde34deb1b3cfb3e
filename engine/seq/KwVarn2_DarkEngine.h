#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/DarkSeqData.h"
#include "engine/seq/FixedStepQueue.h"

#include <array>

// Sequencer engine of mode 1: sixteen steps as two rows of eight. Every pass plays
// row A (steps 0..7) and then row B (steps 8..15), each row forward, backward or in
// random order. A step sounds, stays silent or is passed over; jump steps end the
// pass or confine it to the stretch between the first and the last jump, and a stop
// step brings the sequence to rest until the next reset.
class KwVarn2_DarkEngine : public KwSeqEngBase
{
public:
    explicit KwVarn2_DarkEngine (DarkSeqData* data);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override;
    void setModulationBlock (const juce::dsp::AudioBlock<float>& block) override { modBlock = block; }

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override;

    // Fresh passes one search may start before it gives up. In the ordered
    // directions a pass that yields nothing will never yield anything; in the random
    // direction the row orders change from pass to pass, so a few more are tried.
    static constexpr int maximumPassesPerSearch = 32;

private:
    // The next step (0..15) of snapshot s in the row directions d1 and d2 (0 forward,
    // 1 backward, 2 random), or -1. Always returns: a search in which a number of
    // fresh passes in a row yield no step gives up with -1.
    int nextStep (int d1, int d2, const DarkSeqSnapshot& s) noexcept;
    void restart() noexcept;
    void refillQueues() noexcept;
    static bool isSkipped (const DarkSeqSnapshot& s, int step) noexcept;
    static bool allStepsSkipped (const DarkSeqSnapshot& s, int start, int count) noexcept;

    DarkSeqData* model;
    bool restartPending = false;
    FixedStepQueue rowQueueA, rowQueueB;
    std::array<int, 8> rowOrderA { 0, 1, 2, 3, 4, 5, 6, 7 };
    std::array<int, 8> rowOrderB { 8, 9, 10, 11, 12, 13, 14, 15 };
    juce::dsp::AudioBlock<float> modBlock;
    int32_t currentStep = -1;
    juce::Random rowRandom;
};
