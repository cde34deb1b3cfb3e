#pragma once

#include "gui/midifx/CcCtrlUnit.h"

// One page of the CC unit: four controllers side by side.
class CcPageUnit : public KwVarnolt2_GuiBase
{
public:
    CcPageUnit();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    int pageIndex = 0;
    CcCtrlUnit ctrlUnits[4];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CcPageUnit)
};
