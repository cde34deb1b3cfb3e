/*
 * Builds the eight echo on/off toggles, labelled 1 to 8 and bound to the fx_necho_steponoff
 * parameters, and colours them from the palette.
 */
#include "gui/midifx/NoteEcho_Buttonx16.h"

NoteEcho_Buttonx16::NoteEcho_Buttonx16() : NoteEchoStepRow ("fx_necho_steponoff")
{
    const auto& colours = *palette;
    const auto on = colours[115];

    for (int i = 0; i < numEchoes; ++i)
    {
        auto& button = steps[i];
        addToggleButton (button);
        button.setButtonText (juce::String (i + 1));
        button.setClickingTogglesState (true);
        // The toggles take no mouse clicks themselves, so the clicks reach the row.
        button.setInterceptsMouseClicks (false, false);
        button.setTooltip ("Step On/Off: ");
        button.setOpaque (true);
        button.setColour (juce::TextButton::buttonOnColourId, on);
        button.setColour (juce::TextButton::buttonColourId, colours[114]);
        button.setColour (juce::TextButton::textColourOffId, on.darker (0.3f));
        button.setColour (juce::TextButton::textColourOnId, on);
    }
}
