#pragma once

#include "engine/KwSeqEngBase.h"

// Stand-in sequencer engine until the six real engines are built: plays one note
// per clock step, with the shared controls' velocity and gate, so that the clock,
// the note output and the recorder can be heard and checked.
class KwVarn2_StandInEngine : public KwSeqEngBase
{
public:
    explicit KwVarn2_StandInEngine (int32_t noteNumberToPlay = 60);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }
    void reset() override {}

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override;

private:
    const int32_t noteNumber;
};
