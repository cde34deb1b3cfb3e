#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/AcidSeqData.h"
#include "engine/seq/StepDirectionPicker.h"

// Sequencer engine of mode 0: a sixteen-step bass-line sequencer with accents and
// slides. Each clock step picks the next step by the shared direction, start and
// size, tests its on switch and probability, and plays its pitch and octave with
// the shared pitch shift; an accent raises the velocity, a slide ties the note.
class KwVarn2_AcidEngine : public KwSeqEngBase
{
public:
    explicit KwVarn2_AcidEngine (AcidSeqData* data);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override { picker.clearQueues(); }
    void setModulationBlock (const juce::dsp::AudioBlock<float>& block) override { modBlock = block; }

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override;

private:
    AcidSeqData* model;
    StepDirectionPicker picker;
    juce::dsp::AudioBlock<float> modBlock;
};
