#pragma once

#include "gui/kit/FxModKnob.h"

// The two modulation slots of a control that is not a knob (a button row, a step unit):
// bound to the companions of a parameter that another widget edits.
class KwPairOfModKnobs : public KwVarnolt2_GuiBase
{
public:
    explicit KwPairOfModKnobs (bool sideBySide);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

    // Slot 0 to the ID's "_modsrc1"/"_moddep1", slot 1 to "_modsrc2"/"_moddep2".
    void attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    void setPairColour (juce::Colour colour);
    void setSlotOutlineColour (juce::Colour colour);

    const bool sideBySide;
    juce::Array<juce::Rectangle<int>> slotAreas;
    FxModKnob slots[2];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwPairOfModKnobs)
};
