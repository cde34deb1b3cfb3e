#pragma once

#include "gui/kit/KwButtonLookDeclaration.h"

// Buttons whose face is mainly a word.

// Page buttons of the MIDI CC effect panel.
KW_DECLARE_BUTTON_LAF (KwCLAF_PageButton)
// Dialog buttons of the prompts.
KW_DECLARE_BUTTON_LAF (KwCLAF_FlatButton)
// Root shift buttons of the scale effect.
KW_DECLARE_BUTTON_LAF (KwCLAF_RootShiftButton)
// The sequencer-mode strip: bevelled pads.
KW_DECLARE_BUTTON_LAF (KwCLAF_SeqModeButton2)
// The Euclid pitch mode toggle, always labelled "Relative".
KW_DECLARE_BUTTON_LAF (KwCLAF_PitchRelativeButton)
// The Step16 multiply/divide toggle: "DIV" left, "MUL" right.
KW_DECLARE_BUTTON_LAF (KwCLAF_MulDivButton)
// Buttons of the MIDI map overview.
KW_DECLARE_BUTTON_LAF (KwCLAF_MidiMapButton)
// The menu bar's buttons; some texts show icons.
KW_DECLARE_BUTTON_LAF (KwCLAF_PresetButton2)
// Direction, clock-type, trigger-mode and snapshot selectors; "<" and ">" show chevrons.
KW_DECLARE_BUTTON_LAF (KwCLAF_SeqDirButton)
