#pragma once

#include "engine/ModCurveTables.h"

#include <juce_dsp/juce_dsp.h>

// Interface of every engine-like object (sequencer engines, modulation handler):
// prepare, process and reset, with the shared curve tables at hand.
class KwProcBase : public juce::dsp::ProcessorBase
{
public:
    KwProcBase() = default;
    ~KwProcBase() override = default;

    void prepare (const juce::dsp::ProcessSpec&) override {}
    void process (const juce::dsp::ProcessContextReplacing<float>&) override {}
    void reset() override {}

    juce::dsp::ProcessSpec spec { 44100.0, 0, 0 };
    juce::SharedResourcePointer<ModCurveTables> curveTables;
};
