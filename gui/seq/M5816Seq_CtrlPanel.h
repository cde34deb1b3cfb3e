#pragma once

#include "gui/seq/SeqCtrlStripBase.h"
#include "gui/seq/SeqDirButton.h"
#include "gui/seq/ResetKnob.h"

// The M5816 engine's control strip: running direction, shuffle, pitch shift, start, size,
// velocity and gate with their Global/Step selectors, and reset.
class M5816Seq_CtrlPanel : public SeqCtrlStripBase
{
public:
    M5816Seq_CtrlPanel();

    void resized() override;

    // The current choice of a Global/Step selector (0 velocity, 1 gate): 0 "Global", 1 "Step".
    int globalStepIndex (int selector) const;

    SeqDirButton directionSelector;
    KwModulatableKnob shuffleKnob, startKnob, sizeKnob, veloKnob, gateKnob;
    ResetKnob resetKnob;
    KwModulatableKnob pShiftKnob;
    GlobalStepButton veloSelector, gateSelector;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (M5816Seq_CtrlPanel)
};
