#pragma once

#include "engine/KwProcBase.h"
#include "engine/SeqCtrlSnapshot.h"
#include "engine/SeqNote.h"

#include <atomic>
#include <vector>

// Base of the six sequencer engines. The main engine calls generateNotes of the
// engine of the current sequencer mode once per running block.
class KwSeqEngBase : public KwProcBase
{
public:
    static constexpr int numModulationChannels = 12;

    KwSeqEngBase();
    ~KwSeqEngBase() override = default;

    // Appends this block's notes (one record, a note or SeqNote::empty(); see the
    // engines for exceptions). stepTriggered is true on entry when a step starts in this
    // block; an engine that plays a repeat between steps sets it and repeatNote.
    // stepDisplay receives the step the engine plays (-1 for none) for the editor;
    // notes has reserved capacity, so appending does not allocate.
    virtual void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                                int32_t stepIndex, double samplesPerTick, int32_t cycleCount,
                                std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                                int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) = 0;

    // The twelve modulation channels of the current block (units 1..4, macros 1..8),
    // exactly as long as the block. The main engine hands it over before every
    // generateNotes call.
    virtual void setModulationBlock (const juce::dsp::AudioBlock<float>& block) { modulationBlock = block; }

    // Summed modulation of a control with two slots, within -0.999999..0.999999.
    // sampleIndex < 0 takes each source's maximum over the block. Sources outside
    // 1..12 (none, or a corrupt document) contribute nothing.
    double sumModulation (const juce::dsp::AudioBlock<float>& block, int32_t source1, int32_t source2,
                          int32_t sampleIndex, double depth1, double depth2) const noexcept;

    juce::Random random;
    const int32_t stepWindowStart = 0;
    const int32_t stepWindowEnd = 16;

protected:
    juce::dsp::AudioBlock<float> modulationBlock;
};

// The value of one modulation source (1..12) in a block: at a sample, or the block's
// maximum when sampleIndex < 0. Shared by everything that reads the modulation buffer.
float readModulationSource (const juce::dsp::AudioBlock<float>& block, int32_t source, int32_t sampleIndex) noexcept;
bool isValidModulationSource (int32_t source) noexcept;
