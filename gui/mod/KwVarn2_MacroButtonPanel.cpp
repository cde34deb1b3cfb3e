/*
 * Places four macro button units in one row and keeps each button's momentary or toggle mode as an
 * integer property of the shared interface-state tree. updateButtonModes reads all the modes into
 * the buttons, and storeButtonMode writes one back at a time.
 */
#include "gui/mod/KwVarn2_MacroButtonPanel.h"

KwVarn2_MacroButtonPanel::KwVarn2_MacroButtonPanel (const juce::ValueTree& uiState) : uiStateTree (uiState)
{
    for (auto& unit : buttonUnits)
        addAndMakeVisible (unit);

    updateButtonModes();
    setOpaque (true);
}

juce::Identifier KwVarn2_MacroButtonPanel::modeProperty (int buttonIndex)
{
    return "macrobutton_mode" + juce::String (buttonIndex + 1);
}

void KwVarn2_MacroButtonPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (auto& unit : buttonUnits)
        unit.attachParameter (state);
}

void KwVarn2_MacroButtonPanel::updateButtonModes()
{
    if (! uiStateTree.isValid())
        return;

    // Read through the text form, as the state's XML stores it.
    for (int i = 0; i < numUnits; ++i)
        buttonUnits[i].button.isMomentary = uiStateTree[modeProperty (i)].toString().getIntValue() == 0;
}

void KwVarn2_MacroButtonPanel::storeButtonMode (int buttonIndex, bool momentary)
{
    if (! uiStateTree.isValid() || buttonIndex < 0 || buttonIndex >= numUnits)
        return;

    // An invalid tree or an index outside 0..3 writes nothing.
    uiStateTree.setProperty (modeProperty (buttonIndex), momentary ? 0 : 1, nullptr);
}

void KwVarn2_MacroButtonPanel::resized()
{
    const auto areas = unitRow (getWidth(), getHeight(), false);

    for (size_t i = 0; i < areas.size(); ++i)
        buttonUnits[i].setBounds (areas[i]);
}
