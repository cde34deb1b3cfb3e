/*
 * Places the four macro knob units in one row and binds each one to its parameter when asked.
 */
#include "gui/mod/KwVarn2_MacroKnobPanel.h"

KwVarn2_MacroKnobPanel::KwVarn2_MacroKnobPanel()
{
    for (auto& unit : knobUnits)
        addAndMakeVisible (unit);

    setOpaque (true);
}

void KwVarn2_MacroKnobPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (auto& unit : knobUnits)
        unit.attachParameter (state);
}

void KwVarn2_MacroKnobPanel::resized()
{
    // true puts this row one pixel below the button panel's row.
    const auto areas = unitRow (getWidth(), getHeight(), true);

    for (size_t i = 0; i < areas.size(); ++i)
        knobUnits[i].setBounds (areas[i]);
}
