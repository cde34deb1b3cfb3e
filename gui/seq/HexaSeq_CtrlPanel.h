#pragma once

#include "gui/seq/SeqCtrlStripBase.h"
#include "gui/seq/ResetKnob.h"

// The Hexa engine's control strip: shuffle, pitch shift, velocity, gate, accent and reset.
class HexaSeq_CtrlPanel : public SeqCtrlStripBase
{
public:
    HexaSeq_CtrlPanel();

    void resized() override;

    KwModulatableKnob shuffleKnob, veloKnob, gateKnob, accKnob;
    ResetKnob resetKnob;
    KwModulatableKnob pShiftKnob;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HexaSeq_CtrlPanel)
};
