#pragma once

#include "gui/seq/SeqStepLedRow.h"

// The M5816 panel's LED row.
class M5816Seq_StepLedPanel : public SeqStepLedRow
{
public:
    explicit M5816Seq_StepLedPanel (const juce::Value& stepDisplayValue)
        : SeqStepLedRow (stepDisplayValue, Placement::opaque) {}
};
