#pragma once

#include "gui/main/SnapButtonBase.h"
#include "gui/kit/KwCLAF_TextButtons.h"

// The prompt of a snapshot copy: the question over "OK" and "Cancel". OK copies the
// source slot into the target slot through the processor of the editor that shows the
// prompt; either button closes the call-out box that holds it.
class SnapButtonBase::KwConfirmWndw : public juce::Component
{
public:
    KwConfirmWndw (int sourceSlot, int targetSlot, juce::Component* droppedOn, const juce::String& messageText,
                   juce::Colour background, juce::Colour text, juce::Colour button, juce::Colour buttonOn,
                   juce::Colour buttonTextOff, juce::Colour buttonTextOn);
    ~KwConfirmWndw() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void copyAndClose();
    void close();

    juce::SharedResourcePointer<KwCLAF_FlatButton> buttonLook;
    juce::Rectangle<int> textArea;
    juce::Array<juce::Rectangle<int>> buttonAreas;
    const juce::String message;
    const juce::Colour backgroundColour, textColour;
    const juce::Colour buttonColour, buttonOnColour, buttonTextOffColour, buttonTextOnColour;
    juce::TextButton okButton { "OK" }, cancelButton { "Cancel" };
    const int sourceIndex, targetIndex;
    juce::Component::SafePointer<juce::Component> targetButton;

private:
    void setupButton (juce::TextButton& button);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwConfirmWndw)
};
