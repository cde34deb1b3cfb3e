#pragma once

#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"

// The preset strip of an MPE-envelope page: "<" and ">" step through the preset folder,
// the middle button shows the current preset's name and opens the preset menu.
class KwMPE_PresetPanel : public KwVarnolt2_GuiBase
{
public:
    KwMPE_PresetPanel();
    ~KwMPE_PresetPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyAccentColour() override;
    void updateLayout() override;
    // A new non-empty preset name becomes the middle button's text.
    void valueChanged (juce::Value&) override;

    juce::SharedResourcePointer<KwMod2_CLAF_PresetButton> buttonLookAndFeel;
    juce::TextButton previousButton, nextButton, presetButton;
    juce::Rectangle<int> previousArea, nextArea, presetArea;
    juce::Value nameValue;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMPE_PresetPanel)
};
