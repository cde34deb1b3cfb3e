#pragma once

#include "gui/seq/SeqStepLedRow.h"

// The Acid panel's LED row, which the panel keeps behind its other rows.
class AcidSeq_StepLedPanel : public SeqStepLedRow
{
public:
    explicit AcidSeq_StepLedPanel (const juce::Value& stepDisplayValue)
        : SeqStepLedRow (stepDisplayValue, Placement::behindRows) {}
};
