#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/kit/KwColourPalette.h"

// The recorder's length knob: it cannot be dragged; a press opens a window in
// which the length is typed, the mouse wheel steps it.
class RecLengKnob : public juce::Slider,
                    public juce::Timer
{
public:
    static constexpr int highestTypedLength = 127;

    RecLengKnob();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override { repaint(); }
    void mouseExit (const juce::MouseEvent&) override { repaint(); }
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseMove (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void timerCallback() override;

    // The length a typed text stands for: its leading number (white space first is
    // skipped, text that is no number reads as 0) held within 0..127.
    static float lengthFromText (const juce::String& text);

    // The return key in the entry window: a text that is not empty sets the
    // length, so the parameter follows (the window then closes either way).
    void applyEnteredLength (const juce::String& text);

    // The value text: "----" for 0, else the whole bars and " Bar".
    static juce::String lengthText (double value);

    juce::SharedResourcePointer<KwColourPalette> palette;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecLengKnob)
};
