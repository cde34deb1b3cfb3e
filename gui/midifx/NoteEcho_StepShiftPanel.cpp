/*
 * Builds the eight shift knobs, each coloured from the palette and returned to 0 by a double
 * click, and gives them the echo percent text once they are bound.
 */
#include "gui/midifx/NoteEcho_StepShiftPanel.h"

#include "gui/midifx/MidiFxNumberControls.h"
#include "gui/midifx/MidiFxValueTexts.h"

NoteEcho_StepShiftPanel::NoteEcho_StepShiftPanel() : NoteEchoStepRow ("fx_necho_stepshift")
{
    const auto& colours = *palette;

    for (int i = 0; i < numEchoes; ++i)
    {
        auto& knob = steps[i];
        knob.setName (juce::String (i + 1));
        MidiFxNumberControls::styleRotary (knob);
        knob.setDoubleClickReturnValue (true, 0.0);
        knob.setColour (juce::Slider::backgroundColourId, colours[117]);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, colours[115]);
        knob.setColour (juce::Slider::textBoxTextColourId, colours[115]);
        knob.setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0x50ffffff));
    }
}

void NoteEcho_StepShiftPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    NoteEchoStepRow::attachParameters (state);

    for (auto& knob : steps)
    {
        // updateText then redraws each knob's current value in the new format at once, so 0.5
        // shows as "+16.6%".
        knob.textFromValueFunction = MidiFxValueTexts::echoPercent;
        knob.updateText();
    }
}
