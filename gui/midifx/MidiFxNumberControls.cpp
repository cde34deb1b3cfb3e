/*
 * Styles the effect units' small rotary number sliders and modulatable number boxes from the
 * shared palette. setupNumberSlider adds the slider to its parent, then applies the look-and-feel,
 * name, rotary style and colours, so a caller needs only that one call per slider.
 */
#include "gui/midifx/MidiFxNumberControls.h"

namespace MidiFxNumberControls
{
void styleRotary (juce::Slider& slider)
{
    // The text box goes first: a style change would otherwise rebuild it.
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setRotaryParameters (4.0840702f, 8.4823008f, true);   // 1.3 pi to 2.7 pi
    slider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    // Because it is opaque, the slider's look-and-feel has to fill its whole area.
    slider.setOpaque (true);
}

void setupNumberSlider (juce::Component& parent, juce::Slider& slider, const juce::String& name,
                        juce::LookAndFeel& look, const KwColourPalette& colours)
{
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    parent.addAndMakeVisible (slider);
    // The look-and-feel is stored by pointer, so the owner clears it before the look goes, as
    // MidiCtrlUnit's destructor does.
    slider.setLookAndFeel (&look);
    slider.setName (name);
    styleRotary (slider);
    slider.setColour (juce::Slider::backgroundColourId, colours[112]);
    slider.setColour (juce::Slider::textBoxTextColourId, colours[111].darker (0.6f));
    slider.setColour (juce::Slider::textBoxOutlineColourId, colours[111].brighter (2.0f));
}

void styleNumberBox (KwModulatableNumbBox& box, const KwColourPalette& colours)
{
    box.useMinMaxLook();
    box.setBoxColour (colours[112]);
    box.box.setColour (juce::Slider::backgroundColourId, colours[116]);
    box.box.setColour (juce::Slider::textBoxTextColourId, colours[111].darker (0.6f));
    box.box.setColour (juce::Slider::textBoxOutlineColourId, colours[111].brighter (2.0f));
    box.setSlotOutlineColour (colours[119]);
}
} // namespace MidiFxNumberControls
