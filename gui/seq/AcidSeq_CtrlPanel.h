#pragma once

#include "gui/seq/SeqCtrlStripBase.h"
#include "gui/seq/SeqDirButton.h"
#include "gui/seq/ResetKnob.h"

// The Acid engine's control strip: running direction, shuffle, pitch shift, start, size,
// velocity, gate, accent and reset.
class AcidSeq_CtrlPanel : public SeqCtrlStripBase
{
public:
    AcidSeq_CtrlPanel();

    void resized() override;

    SeqDirButton directionSelector;
    KwModulatableKnob shuffleKnob, startKnob, sizeKnob, veloKnob, gateKnob, accKnob;
    ResetKnob resetKnob;
    KwModulatableKnob pShiftKnob;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AcidSeq_CtrlPanel)
};
