#pragma once

#include "gui/seq/SeqStepLedRow.h"

// The Step16 panel's LED row.
class Step16Seq_StepLedPanel : public SeqStepLedRow
{
public:
    explicit Step16Seq_StepLedPanel (const juce::Value& stepDisplayValue)
        : SeqStepLedRow (stepDisplayValue, Placement::opaque) {}
};
