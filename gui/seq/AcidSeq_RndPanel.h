#pragma once

#include "gui/seq/SeqRndShiftStrip.h"

// The Acid panel's strip: R buttons beside the pitch, octave, accent, slide, on/off and
// probability rows.
class AcidSeq_RndPanel : public SeqRndShiftStrip
{
public:
    static inline const Layout acidLayout
    {
        { 0.13f, 0.38f, 0.455f, 0.53f, 0.605f, 0.68f }, false, 0.8f, 1.2f,
        "Shifts the step values left", "Shifts the step values right"
    };

    AcidSeq_RndPanel() : SeqRndShiftStrip (acidLayout) {}
};
