#pragma once

#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/mod/KwStepLfo_StepButtonRow.h"

// The step LFO's on/off row: a step that is off generates no modulation signal. A drag
// acts on the step under the mouse's x position wherever the mouse is above or below.
class KwStepLfo_StepOnOffPanel : public KwStepLfo_StepButtonRow
{
public:
    KwStepLfo_StepOnOffPanel();

    // A row's own new document part also carries "onoff_step" = 1.
    void resetStateTree() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void applyAccentColour() override;

protected:
    juce::Point<int> dragPosition (const juce::MouseEvent& e) const override;
    bool forgetsStepOffRow() const override { return false; }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwStepLfo_StepOnOffPanel)
};
