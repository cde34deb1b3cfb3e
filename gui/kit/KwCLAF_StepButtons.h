#pragma once

#include "gui/kit/KwButtonLookDeclaration.h"

// Step pads of the sequencer rows ("OnOff", "Acc", "Slide", "Skip", "Lock" rows).
KW_DECLARE_BUTTON_LAF (KwCLAF_StepButton)
// Step buttons of the Dark sequencer.
KW_DECLARE_BUTTON_LAF (KwCLAF_StepButton2)
// Step16 step action buttons: "x1", "<", "S<", "M<", "R<" show icons.
KW_DECLARE_BUTTON_LAF (KwCLAF_Step16StepActButton)
// Buttons of the step action pop-up: power or connector icons.
KW_DECLARE_BUTTON_LAF (KwCLAF_StepActButton)
// Note echo step switches: a filled or outlined square.
KW_DECLARE_BUTTON_LAF (KwCLAF_NoteEchoOnOffButton)
