#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_TextButtons.h"

// "Overwrite existing file?" with "Overwrite" and "Save as new"; hands the answer (0 or 1)
// to the owning panel's onOverwriteChoice.
class KwOverWritePresetWndw : public juce::Component
{
public:
    KwOverWritePresetWndw (KwVarnolt2_GuiBase* ownerPanel, const juce::String& question,
                           juce::Colour background, juce::Colour text,
                           juce::Colour button, juce::Colour buttonOn,
                           juce::Colour buttonTextOff, juce::Colour buttonTextOn);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override {}

    void onChoiceClicked (juce::Button& button);

    // Prepares a prompt button as the prompts of this editor show them.
    static void initPromptButton (juce::Component& window, juce::TextButton& button, const juce::String& text,
                                  juce::LookAndFeel& lookAndFeel, juce::Colour on, juce::Colour colour,
                                  juce::Colour textOff, juce::Colour textOn);

    juce::SharedResourcePointer<KwCLAF_FlatButton> buttonLookAndFeel;
    juce::Rectangle<int> titleArea, localArea;
    juce::Array<juce::Rectangle<int>> buttonAreas;
    juce::String title;
    juce::Colour backgroundColour, textColour;
    juce::Colour buttonColour, buttonOnColour, buttonTextOffColour, buttonTextOnColour;
    juce::TextButton buttons[2];
    // The owner can go away while the prompt is open (a unit removed, panels rebuilt after a
    // state load); the safe pointer turns a late click into a plain close.
    juce::Component::SafePointer<KwVarnolt2_GuiBase> owner;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwOverWritePresetWndw)
};
