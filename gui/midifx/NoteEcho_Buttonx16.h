#pragma once

#include "gui/kit/KwCLAF_StepButtons.h"
#include "gui/midifx/NoteEchoStepRow.h"
#include "gui/seq/StepToggleRow.h"

// Whether each echo sounds: eight toggles painted by pressing and dragging across
// the row, as the sequencers' step rows are; the echoes beyond the unit's repeats
// (and all of them while the unit is off) are disabled and stay as they are.
class NoteEcho_Buttonx16 : public NoteEchoStepRow<juce::TextButton, juce::AudioProcessorValueTreeState::ButtonAttachment,
                                                  KwCLAF_NoteEchoOnOffButton, StepToggleRow>
{
public:
    NoteEcho_Buttonx16();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteEcho_Buttonx16)
};
