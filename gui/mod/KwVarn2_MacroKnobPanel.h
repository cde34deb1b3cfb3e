#pragma once

#include "gui/mod/KwVarn2_MacroKnobUnit.h"
#include "gui/mod/KwVarn2_MacroPanelBase.h"

// The four macro knobs (macros 1 to 4) of the modulation area.
class KwVarn2_MacroKnobPanel : public KwVarn2_MacroPanelBase
{
public:
    KwVarn2_MacroKnobPanel();

    void resized() override;

    // Ties knob i to "mod_macro" + (i + 1).
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    KwVarn2_MacroKnobUnit knobUnits[numUnits] { KwVarn2_MacroKnobUnit (0), KwVarn2_MacroKnobUnit (1),
                                                KwVarn2_MacroKnobUnit (2), KwVarn2_MacroKnobUnit (3) };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MacroKnobPanel)
};
