#pragma once

#include "gui/seq/SeqRndShiftStrip.h"

// The Step16 panel's strip: R buttons beside the pitch, octave, velocity, gate, step
// action and probability rows.
class Step16Seq_RndPanel : public SeqRndShiftStrip
{
public:
    static inline const Layout step16Layout
    {
        { 0.15f, 0.418f, 0.495f, 0.575f, 0.74f, 0.915f }, true, 0.88f, 1.0f,
        "Shift Left: Shifts step values left", "Shift Right: Shifts step values right"
    };

    Step16Seq_RndPanel() : SeqRndShiftStrip (step16Layout) {}
};
