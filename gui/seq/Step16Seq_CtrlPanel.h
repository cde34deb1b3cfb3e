/*
 * Builds the Step16 control strip from its fixed layout fractions, which are passed unchanged to
 * SeqCtrlGlobalStepStrip.
 */
#pragma once

#include "gui/seq/SeqCtrlGlobalStepStrip.h"

// The Step16 engine's control strip.
class Step16Seq_CtrlPanel : public SeqCtrlGlobalStepStrip
{
public:
    static inline const Layout step16Layout { 0.205f, 0.261f, 0.05f, 0.023f, 0.5f, true };

    Step16Seq_CtrlPanel() : SeqCtrlGlobalStepStrip (step16Layout) {}
};
