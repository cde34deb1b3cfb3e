#pragma once

#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/mod/KwStepLfo_StepButtonRow.h"

// The step LFO's lock row: a locked step keeps its settings when a wave is dropped on it
// or the pattern is randomised. The page learns the locks 100 ms after the last change,
// so a drag across many steps or a whole preset load hands them over once.
class KwStepLfo_LockButtonPanel : public KwStepLfo_StepButtonRow
{
public:
    static constexpr int lockTimer = 0;
    static constexpr int lockDelayMs = 100;

    KwStepLfo_LockButtonPanel();
    ~KwStepLfo_LockButtonPanel() override;

    void applyAccentColour() override;
    void timerCallback (int timerId) override;

protected:
    void stepChanged() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwStepLfo_LockButtonPanel)
};
