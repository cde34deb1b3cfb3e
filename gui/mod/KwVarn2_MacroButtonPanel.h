#pragma once

#include "gui/mod/KwVarn2_MacroButtonUnit.h"
#include "gui/mod/KwVarn2_MacroPanelBase.h"

// The four macro buttons (macros 5 to 8) of the modulation area. Each button's mode
// lives in the interface state as "macrobutton_mode1".."4" (0 momentary, 1 toggle), so
// it travels with the plug-in state and with presets.
class KwVarn2_MacroButtonPanel : public KwVarn2_MacroPanelBase
{
public:
    explicit KwVarn2_MacroButtonPanel (const juce::ValueTree& uiState);

    void resized() override;

    // Ties button i to "mod_macro" + (i + 5).
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    // Takes every button's mode from the interface state; a missing or unreadable
    // property means momentary. Run after every state load.
    void updateButtonModes();
    void storeButtonMode (int buttonIndex, bool momentary);

    static juce::Identifier modeProperty (int buttonIndex);

    KwVarn2_MacroButtonUnit buttonUnits[numUnits] { KwVarn2_MacroButtonUnit (0), KwVarn2_MacroButtonUnit (1),
                                                    KwVarn2_MacroButtonUnit (2), KwVarn2_MacroButtonUnit (3) };
    juce::ValueTree uiStateTree;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MacroButtonPanel)
};
