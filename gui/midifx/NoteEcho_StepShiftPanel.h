#pragma once

#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/midifx/NoteEchoStepRow.h"

// The timing shift of each echo as eight small knobs that write their value, a
// share of a third of the delay, into their face; a double click returns to 0.
class NoteEcho_StepShiftPanel : public NoteEchoStepRow<juce::Slider, juce::AudioProcessorValueTreeState::SliderAttachment,
                                                       KwCLAF_NoteEchoNumbBox>
{
public:
    NoteEcho_StepShiftPanel();

    // Binds the knobs, then gives each the shift text.
    void attachParameters (juce::AudioProcessorValueTreeState& state);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteEcho_StepShiftPanel)
};
