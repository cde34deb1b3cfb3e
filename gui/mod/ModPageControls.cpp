/*
 * Shared set-up routines for the number boxes, switches and labels of the modulator pages. Each
 * one adds the control to the page, installs the given look-and-feel and derives its colours from
 * the page's accent and panel colours, so pages built with them match.
 */
#include "gui/mod/ModPageControls.h"

void ModPageControls::setUpNumberBox (juce::Component& page, juce::Slider& box, juce::LookAndFeel& lookAndFeel,
                                      juce::Colour accent, juce::Colour panel)
{
    constexpr float pi = juce::MathConstants<float>::pi;

    box.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    page.addAndMakeVisible (box);
    box.setLookAndFeel (&lookAndFeel);
    box.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The arc runs from 1.3π to 2.7π, 1.4π wide and centred on the top, and stops at its ends.
    box.setRotaryParameters (1.3f * pi, 2.7f * pi, true);
    box.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    box.setOpaque (true);
    box.setRange (0.0, 1.0, 0.01);
    box.setColour (juce::Slider::trackColourId, accent);
    box.setColour (juce::Slider::backgroundColourId, accent.darker (0.1f));
    box.setColour (juce::Slider::textBoxOutlineColourId, accent);
    // Text is drawn in the panel colour over the accent fill.
    box.setColour (juce::Slider::textBoxTextColourId, panel);
    box.setColour (juce::Slider::rotarySliderOutlineColourId, accent.withAlpha ((juce::uint8) 0xb3));
}

void ModPageControls::setUpSwitch (juce::Component& page, juce::TextButton& button, juce::LookAndFeel& lookAndFeel,
                                   juce::Colour accent, juce::Colour panel)
{
    page.addAndMakeVisible (button);
    button.setLookAndFeel (&lookAndFeel);
    button.setOpaque (true);
    button.setClickingTogglesState (true);
    // On, the switch shows the accent brightened with near-panel text; off, it shows the panel
    // with darkened accent text.
    button.setColour (juce::TextButton::buttonOnColourId, accent.brighter (0.1f));
    button.setColour (juce::TextButton::buttonColourId, panel);
    button.setColour (juce::TextButton::textColourOnId, panel.darker (0.1f));
    button.setColour (juce::TextButton::textColourOffId, accent.darker (0.5f));
}

void ModPageControls::setUpLabel (juce::Component& page, juce::Label& label, const juce::String& text,
                                  juce::LookAndFeel& lookAndFeel, juce::Justification justification,
                                  juce::Colour accent, juce::Colour panel)
{
    page.addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setLookAndFeel (&lookAndFeel);
    label.setEditable (false, false, false);
    // Clicks pass through the label to whatever lies beneath it.
    label.setInterceptsMouseClicks (false, false);
    label.setJustificationType (justification);
    label.setOpaque (true);
    label.setColour (juce::Label::backgroundColourId, panel);
    label.setColour (juce::Label::textColourId, accent);
}
