/*
 * Holds free set-up routines for panel captions, toggle buttons and number boxes. Each routine
 * adds the control as a visible child of the owner, sets its look-and-feel, and colours it from
 * the palette. Captions and toggles take their fill from the colour mode, while the number box
 * uses the plain panel-fill entry.
 */
#include "gui/kit/KwPanelControls.h"

namespace
{
    // Palette entry shared by caption text and by the number box's text and outline.
    constexpr int captionTextEntry = 111;
}

void KwPanelControls::setupCaption (juce::Component& owner, juce::Label& label, juce::LookAndFeel& look,
                                    const juce::String& text, juce::Justification justification,
                                    const KwColourPalette& palette, int colourMode)
{
    owner.addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setLookAndFeel (&look);
    label.setJustificationType (justification);
    label.setColour (juce::Label::backgroundColourId, palette.forMode (KwColourPalette::panelFill, colourMode));
    // Caption text uses the entry brightened by 1.3, which is the same shade setupNumberBox uses
    // for its text.
    label.setColour (juce::Label::textColourId, palette[captionTextEntry].brighter (1.3f));
    label.setOpaque (true);
}

void KwPanelControls::setupToggle (juce::Component& owner, juce::TextButton& button, juce::LookAndFeel& look,
                                   const juce::String& text, const juce::String& tooltip,
                                   const KwColourPalette& palette, int colourMode)
{
    const auto fill = palette.forMode (KwColourPalette::panelFill, colourMode);

    owner.addAndMakeVisible (button);
    button.setButtonText (text);
    button.setLookAndFeel (&look);
    // Without a radio group, each toggle flips on its own.
    button.setClickingTogglesState (true);
    button.setTooltip (tooltip);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffdddddd));
    button.setColour (juce::TextButton::buttonColourId, fill);
    // Off text is the fill brightened by only 0.2, so an off label sits close to its background;
    // on text matches the light on colour.
    button.setColour (juce::TextButton::textColourOffId, fill.brighter (0.2f));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffdddddd));
    button.setOpaque (true);
}

void KwPanelControls::setupNumberBox (juce::Component& owner, juce::Slider& box, juce::LookAndFeel& look,
                                      const juce::String& name, const juce::String& tooltip,
                                      const KwColourPalette& palette)
{
    box.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    owner.addAndMakeVisible (box);
    box.setLookAndFeel (&look);
    box.setName (name);
    box.setTooltip (tooltip);
    box.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The same turn as the modulatable number box: 0.7π either side of the top, with no wrapping.
    box.setRotaryParameters (juce::MathConstants<float>::pi * 1.3f, juce::MathConstants<float>::pi * 2.7f, true);
    box.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    // Here the fill comes from the palette entry without a colour mode, unlike the caption and
    // toggle.
    box.setColour (juce::Slider::backgroundColourId, palette[KwColourPalette::panelFill]);
    box.setColour (juce::Slider::textBoxTextColourId, palette[captionTextEntry].brighter (1.3f));
    // The outline uses the text entry brightened by only 0.1, so it is dimmer than the text.
    box.setColour (juce::Slider::textBoxOutlineColourId, palette[captionTextEntry].brighter (0.1f));
    box.setOpaque (true);
}
