#pragma once

#include "gui/seq/SeqCtrlGlobalStepStrip.h"

// The Euclid engine's control strip: its selectors choose between the strip's value and
// each track's ("Track").
class EuclidSeq_CtrlPanel : public SeqCtrlGlobalStepStrip
{
public:
    static inline const Layout euclidLayout { 0.2f, 0.265f, 0.025f, 0.0f, 0.55f, false };

    EuclidSeq_CtrlPanel() : SeqCtrlGlobalStepStrip (euclidLayout)
    {
        veloSelector.setLowerText ("Track");
        gateSelector.setLowerText ("Track");
    }
};
