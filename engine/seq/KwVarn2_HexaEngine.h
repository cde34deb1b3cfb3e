#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/HexaSeqData.h"

// Sequencer engine of mode 4: a random walk over a hexagon of seven cells (a centre
// and a ring of six). Each due step moves the walk by the weights of the current
// snapshot, then decides by probabilities whether the step sounds, is accented and
// is tied into the next note, and draws the note's octave by weights.
class KwVarn2_HexaEngine : public KwSeqEngBase
{
public:
    explicit KwVarn2_HexaEngine (HexaSeqData* data);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override;
    void setModulationBlock (const juce::dsp::AudioBlock<float>& block) override { modBlock = block; }

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override;

    int32_t getPosition() const noexcept { return position; }

private:
    enum class WeightSet { stepActions, centre, octaves };

    void prepareWeights (const HexaSeqSnapshot& s) noexcept;
    int nextPosition (const HexaSeqSnapshot& s, const juce::dsp::AudioBlock<float>& view, int32_t offset) noexcept;
    bool shouldTrigger (const HexaSeqSnapshot& s, const juce::dsp::AudioBlock<float>& view) noexcept;
    int weightedChoice (const int32_t* weights, int count, juce::uint32 draw, bool& anyWeight) const noexcept;
    void modulatedWeights (WeightSet set, const HexaSeqSnapshot& s, const juce::dsp::AudioBlock<float>& view,
                           int32_t offset, int32_t* out) const noexcept;
    juce::uint32 draw() noexcept { return (juce::uint32) random.nextInt(); }

    int32_t position = -1;
    int32_t stepActionWeights[HexaSeqSnapshot::numStepActions] {};
    int32_t centerStepWeights[HexaSeqSnapshot::numCells] {};
    int32_t octaveWeights[HexaSeqSnapshot::numOctaves] {};
    HexaSeqData* model;
    juce::dsp::AudioBlock<float> modBlock;
};
