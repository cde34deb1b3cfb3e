#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"

// One text in a dark frame: the editor's "About" window and short notices in call-out boxes.
class KwMessageWindow : public KwVarnolt2_GuiBase
{
public:
    KwMessageWindow (const juce::String& messageText, juce::Colour boxColour, juce::Colour textColour,
                     juce::Colour colour3, juce::Colour colour4, juce::Colour colour5, juce::Colour colour6);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    juce::Rectangle<int> textArea, boxArea;
    juce::String message;
    juce::Colour boxColour, textColour, colour3, colour4, colour5, colour6;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMessageWindow)
};
