#pragma once

#include "gui/seq/StepUnitRow.h"
#include "gui/seq/Step16Seq_StepActUnit.h"

// The Step16 step action row: one action block per step column. Step actions belong to
// their step numbers, so the pattern shift leaves them in place.
class Step16Seq_StepAct16Panel : public StepUnitRow<Step16Seq_StepActUnit>
{
public:
    Step16Seq_StepAct16Panel() : StepUnitRow (1) {}

    // Unit n to "step16_stepact" n and "step16_stepactdivmul" n.
    void attachParameters (juce::AudioProcessorValueTreeState& state)
    {
        for (int n = 1; n <= numSteps; ++n)
            units[n - 1].attachParameters (state, "step16_stepact" + juce::String (n), "step16_stepactdivmul" + juce::String (n));
    }
};
