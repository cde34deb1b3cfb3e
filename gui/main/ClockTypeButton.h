#pragma once

#include "gui/kit/KwSelectorStrip.h"

// The clock type as three joined buttons "-", "T" and "D" (normal, triplet, dotted) over
// "seq_clktype".
class ClockTypeButton : public KwSelectorStrip
{
public:
    ClockTypeButton();

    void updateLayout() override;

    const juce::StringArray labels { "-", "T", "D" };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClockTypeButton)
};
