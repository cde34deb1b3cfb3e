#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One key of the effect units' small keyboards: a toggle button that paints a
// frame and a face, lit in its on colour while selected and darker while the
// mouse is over it. The two-octave selector also gives unselected black keys a
// lighter top.
class MidiFxKeyButton : public juce::TextButton
{
public:
    MidiFxKeyButton (juce::Colour offColourToUse, juce::Colour onColourToUse);

    void paint (juce::Graphics& g) override { paintButton (g, false, false); }
    void paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown) override;

    // 0 the off colour, 1 the on colour, 2 the frame; others are ignored.
    void setKeyColour (int which, juce::Colour colour);

    bool isWhiteKey = true;
    int keyNumber = 0;
    bool shadeBlackTop = false;
    juce::Colour offColour, onColour, frameColour { 0xff000000 };
};
