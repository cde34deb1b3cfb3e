/*
 * Builds one macro knob cell, numbered index + 1. A rotary knob fills the left part of the cell
 * and a drag handle fills a right-hand strip, both coloured from the palette's current mode.
 * attachParameter binds the knob to its macro parameter.
 */
#include "gui/mod/KwVarn2_MacroKnobUnit.h"

KwVarn2_MacroKnobUnit::KwVarn2_MacroKnobUnit (int index)
    : macroIndex (index),
      dragSource ("Macro" + juce::String (index + 1),
                  palette->forMode (KwColourPalette::macroUnitColour, colourMode))
{
    const auto background = palette->forMode (KwColourPalette::panelFill, colourMode);

    addAndMakeVisible (dragSource);

    addAndMakeVisible (knob);
    knob.setName ("Macro" + juce::String (index + 1));
    knob.setLookAndFeel (&knobLookAndFeel.get());
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The arc runs from 1.2π to 2.8π, a sweep of 1.6π centred on 2π, and the true flag stops
    // dragging at either end rather than wrapping.
    knob.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
    knob.setTooltip ("Macro knob");
    knob.setOpaque (true);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, background.brighter (0.2f));
    knob.setColour (juce::Slider::backgroundColourId, background);
    knob.setColour (juce::Slider::trackColourId, juce::Colour (0xfffdede4));
    knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffdddddd));

    setOpaque (true);
}

KwVarn2_MacroKnobUnit::~KwVarn2_MacroKnobUnit()
{
    knobAttachment.reset();
    knob.setLookAndFeel (nullptr);
}

void KwVarn2_MacroKnobUnit::attachParameter (juce::AudioProcessorValueTreeState& state)
{
    const auto id = "mod_macro" + juce::String (macroIndex + 1);
    // Reset before re-creating, so a repeated call drops the old binding; without a matching
    // parameter the knob stays unbound.
    knobAttachment.reset();

    if (state.getParameter (id) != nullptr)
        knobAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, id, knob);
}

void KwVarn2_MacroKnobUnit::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwVarn2_MacroKnobUnit::resized()
{
    const int w = getWidth(), h = getHeight();
    // The handle takes 29% of the width. Example: w = 100 gives a 29-wide handle at x 71 and a
    // 71-wide knob.
    const int handleWidth = juce::jmin (w, (int) ((float) w * 0.29f));
    knob.setBounds (0, 0, w - handleWidth, h);
    dragSource.setBounds (w - handleWidth, 0, handleWidth, h);
}
