#pragma once

#include "gui/kit/KwSelectorStrip.h"
#include "gui/kit/KwCLAF_TextButtons.h"

// Whether velocity or gate comes from the strip's knob ("Global") or from each step
// ("Step", or "Track" on the Euclid strip): two buttons one above the other.
class GlobalStepButton : public KwSelectorStrip
{
public:
    GlobalStepButton();

    void resized() override;
    void setLowerText (const juce::String& text);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalStepButton)
};
