#pragma once

// Calls a sequencer engine the way the main engine does, one block at a time, with
// a fixed step length (10 samples per tick, 120 ticks per step: 1200 samples), the
// shared controls of one snapshot and a twelve-channel modulation buffer.
#include "engine/KwSeqEngBase.h"

#include <gtest/gtest.h>

#include <vector>

struct EngineDriver
{
    EngineDriver()
    {
        modulation.clear();
        notes.reserve (100);
    }

    // One call; a step start advances the step counter unless the engine reports a repeat.
    SeqNote run (KwSeqEngBase& engine, bool stepStart = true, int32_t stepOffset = 0, int32_t numSamples = 512)
    {
        call (engine, stepStart, stepOffset, numSamples);
        EXPECT_EQ (notes.size(), 1u);
        return notes.empty() ? SeqNote::empty() : notes.front();
    }

    // One call, however many records the engine appends.
    const std::vector<SeqNote>& call (KwSeqEngBase& engine, bool stepStart = true, int32_t stepOffset = 0, int32_t numSamples = 512)
    {
        notes.clear();
        triggered = stepStart;
        repeat = false;
        offset = stepOffset;
        engine.setModulationBlock (juce::dsp::AudioBlock<float> (modulation));
        engine.generateNotes (notes, triggered, repeat, 0, samplesPerTick, 0, display, ticksPerStep, offset,
                              counter, resetInterval, snapshot, &ctrl, numSamples);
        if (stepStart && ! repeat)
            ++counter;
        return notes;
    }

    // The steps shown and the note numbers played (-1 for none) over n step starts.
    std::vector<int> displayedSteps (KwSeqEngBase& engine, int n)
    {
        std::vector<int> steps;
        for (int i = 0; i < n; ++i)
        {
            run (engine);
            steps.push_back (display.load());
        }
        return steps;
    }

    std::vector<int> noteNumbers (KwSeqEngBase& engine, int n)
    {
        std::vector<int> numbers;
        for (int i = 0; i < n; ++i)
            numbers.push_back (run (engine).noteNumber);
        return numbers;
    }

    void setModulation (int source, float value)
    {
        juce::FloatVectorOperations::fill (modulation.getWritePointer (source - 1), value, modulation.getNumSamples());
    }

    juce::AudioBuffer<float> modulation { 12, 512 };
    SeqCtrlSnapshot ctrl;
    std::atomic<int32_t> display { -99 };
    std::vector<SeqNote> notes;
    int32_t counter = 0, resetInterval = 0, snapshot = 0, offset = 0;
    double samplesPerTick = 10.0, ticksPerStep = 120.0;
    bool triggered = false, repeat = false;
};
