#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/EuclidRhythm.h"
#include "engine/seq/EuclidSeqData.h"

#include <array>

// Sequencer engine of mode 5: four tracks side by side, each a Euclidean rhythm of
// its own length, rotation and pitch, each cycling through its own length so that
// tracks of different lengths drift against each other. Tracks 2 to 4 can take their
// pitch from the note track 1 plays. Up to four notes start together at a step.
class KwVarn2_EuclidEngine : public KwSeqEngBase
{
public:
    static constexpr int numTracks = EuclidSeqData::numTracks;

    explicit KwVarn2_EuclidEngine (EuclidSeqData* data);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override { stepPosition = 0; }
    void setModulationBlock (const juce::dsp::AudioBlock<float>& block) override { modBlock = block; }

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override;

private:
    struct StepContext
    {
        const SeqCtrlSnapshot* ctrl;
        juce::dsp::AudioBlock<float> view;
        int32_t position;
        float sharedVelocity, sharedGate;
        double samplesPerTick, ticksPerStep;
    };

    double modulation (const StepContext& context, const SeqCtrlValue& control) const noexcept;
    void updateTrackPattern (const StepContext& context, const EuclidTrack& track, int t, double& rotationValue) noexcept;
    void makeTrackNote (const StepContext& context, const EuclidTrack& track, int t, std::vector<SeqNote>& notes) noexcept;
    void publishPatterns() noexcept;

    static constexpr int32_t positionCycle = 720720;   // least common multiple of 1..16

    int32_t stepPosition = -1;
    bool patternsChanged = true;
    int32_t track1Note = 0;
    EuclidSeqData* model;
    std::array<EuclidRhythm, numTracks> patterns;
    std::array<int32_t, numTracks> rotations {};
    juce::dsp::AudioBlock<float> modBlock;
};
