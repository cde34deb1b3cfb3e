#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class RecLengKnob;

// The small window in which the record length is typed: a line of text and an
// editor whose return key hands the text to the knob that opened it.
class KwRecLengCountWndw : public juce::Component
{
public:
    KwRecLengCountWndw (const juce::String& message, juce::Colour background, juce::Colour text, RecLengKnob* knob);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Rectangle<int> messageBounds, editorBounds;
    juce::String message;
    juce::Colour backgroundColour, textColour;
    juce::TextEditor editor;
    juce::Component::SafePointer<RecLengKnob> knob;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwRecLengCountWndw)
};
