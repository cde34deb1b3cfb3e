#pragma once

#include "gui/seq/SeqRndShiftStrip.h"

// The M5816 panel's strip: R buttons beside the pitch, octave, velocity, gate and step
// action rows, and lower ones beside the slide, skip, on/off and probability rows.
class M5816Seq_RndPanel : public SeqRndShiftStrip
{
public:
    static inline const Layout m5816Layout
    {
        { 0.13f, 0.365f, 0.44f, 0.513f, 0.615f, 0.7f }, false, 0.8f, 1.1f,
        "Shifts the step values left", "Shifts the step values right",
        9, 5, 0.8f
    };

    M5816Seq_RndPanel() : SeqRndShiftStrip (m5816Layout) {}
};
