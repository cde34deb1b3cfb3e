#pragma once

#include "gui/seq/StepUnitRow.h"
#include "gui/seq/AcidSeq_ButtonModUnit.h"

// The Acid modulation row: one block of modulation slots per step column. The slots
// belong to their step numbers, so the pattern shift leaves them in place.
class AcidSeq_ButtonModx16Panel : public StepUnitRow<AcidSeq_ButtonModUnit>
{
public:
    AcidSeq_ButtonModx16Panel() : StepUnitRow (0) {}

    void attachParameters (juce::AudioProcessorValueTreeState& state)
    {
        for (int n = 1; n <= numSteps; ++n)
            units[n - 1].attachParameters (state, n);
    }
};
