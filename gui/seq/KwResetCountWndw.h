#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ResetKnob;

// The small window in which the reset count is typed: a title line over a text field;
// Return hands the text to the knob that opened the window.
class KwResetCountWndw : public juce::Component
{
public:
    KwResetCountWndw (const juce::String& message, juce::Colour background, juce::Colour text, ResetKnob& owner);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Rectangle<int> titleArea, editorArea;
    const juce::String message;
    const juce::Colour backgroundColour, textColour;
    juce::TextEditor editor;
    juce::Component::SafePointer<ResetKnob> owner;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwResetCountWndw)
};
