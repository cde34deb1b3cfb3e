#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The set-up that the probability-LFO and sample-and-hold pages give their number boxes,
// switches and parameter labels: the same behaviour and the same colours, derived from the
// page's accent and panel colours.
namespace ModPageControls
{
// A rotary slider drawn as a number box by the given look-and-feel, dragged up and down,
// 0..1 in steps of 0.01 until an attachment sets the parameter's range.
void setUpNumberBox (juce::Component& page, juce::Slider& box, juce::LookAndFeel& lookAndFeel,
                     juce::Colour accent, juce::Colour panel);

// A toggle switch: the accent brightened when on, the panel colour when off.
void setUpSwitch (juce::Component& page, juce::TextButton& button, juce::LookAndFeel& lookAndFeel,
                  juce::Colour accent, juce::Colour panel);

// A label that only shows its text, in the accent on the panel colour.
void setUpLabel (juce::Component& page, juce::Label& label, const juce::String& text, juce::LookAndFeel& lookAndFeel,
                 juce::Justification justification, juce::Colour accent, juce::Colour panel);
} // namespace ModPageControls
