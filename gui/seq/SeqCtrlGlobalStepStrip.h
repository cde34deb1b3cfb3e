#pragma once

#include "gui/seq/SeqCtrlStripBase.h"
#include "gui/seq/ResetKnob.h"

// The control strip of the engines with per-step velocity and gate (Step16, Euclid):
// shuffle and pitch shift, velocity and gate over their Global/Step selectors, and reset.
// The two strips differ only in their proportions.
class SeqCtrlGlobalStepStrip : public SeqCtrlStripBase
{
public:
    struct Layout
    {
        float columnMargin, rowShare, topShare;
        float gapShare;            // 0: the gap is the top margin
        float selectorShare;       // the selector row's height as a share of a knob row
        bool narrowPitchShift;     // the pitch shift knob takes the right half's width
    };

    explicit SeqCtrlGlobalStepStrip (const Layout&);

    void resized() override;

    KwModulatableKnob shuffleKnob, veloKnob, gateKnob;
    ResetKnob resetKnob;
    KwModulatableKnob pShiftKnob;
    GlobalStepButton veloSelector, gateSelector;

private:
    const Layout& layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqCtrlGlobalStepStrip)
};
