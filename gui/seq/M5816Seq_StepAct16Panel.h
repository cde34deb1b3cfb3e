#pragma once

#include "gui/seq/StepUnitRow.h"
#include "gui/seq/M5816Seq_StepActUnit.h"

// The M5816 step action row: one step action block per step column. Unlike the Step16
// actions, M5816 actions move with their steps when the pattern shifts.
class M5816Seq_StepAct16Panel : public StepUnitRow<M5816Seq_StepActUnit>
{
public:
    M5816Seq_StepAct16Panel();

    void attachParameters (juce::AudioProcessorValueTreeState& state);
    void shiftSteps (bool towardsHigher);

    juce::CriticalSection rowLock;
};
