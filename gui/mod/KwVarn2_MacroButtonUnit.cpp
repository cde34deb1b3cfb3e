/*
 * Builds one macro button cell, numbered index + 5, so index 0 is Macro5. The upper band holds the
 * button, with the drag handle to its right, and the name label sits in a strip below; everything
 * is coloured from the palette for the current colour mode. attachParameter binds the button to
 * its macro parameter, and the destructor drops that binding and clears the borrowed
 * look-and-feels before the members are destroyed.
 */
#include "gui/mod/KwVarn2_MacroButtonUnit.h"

KwVarn2_MacroButtonUnit::KwVarn2_MacroButtonUnit (int index)
    : macroIndex (index),
      dragSource ("Macro" + juce::String (index + 5),
                  palette->forMode (KwColourPalette::macroUnitColour, colourMode)),
      button (index)
{
    const auto background = palette->forMode (KwColourPalette::panelFill, colourMode);
    const auto name = "Macro" + juce::String (index + 5);

    addAndMakeVisible (dragSource);

    addAndMakeVisible (button);
    button.setButtonText (name);
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xfffdede4));
    button.setColour (juce::TextButton::textColourOffId, background);
    button.setColour (juce::TextButton::textColourOnId, background);
    button.setLookAndFeel (&buttonLookAndFeel.get());
    button.setTooltip ("Macro button, Right-click to change momentary/toggle mode");
    button.setOpaque (true);
    // This is only the starting mode; the owning panel's updateButtonModes overwrites it from the
    // stored interface state.
    button.isMomentary = true;

    addAndMakeVisible (label);
    label.setText (name, juce::dontSendNotification);
    label.setLookAndFeel (&labelLookAndFeel.get());
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::backgroundColourId, background);
    label.setColour (juce::Label::textColourId, (*palette)[111].brighter (1.3f));
    label.setOpaque (true);

    setOpaque (true);
}

KwVarn2_MacroButtonUnit::~KwVarn2_MacroButtonUnit()
{
    // The binding is released first so the parameter no longer drives the button during teardown,
    // and then the shared look-and-feels are unhooked from the components.
    buttonAttachment.reset();
    button.setLookAndFeel (nullptr);
    label.setLookAndFeel (nullptr);
}

void KwVarn2_MacroButtonUnit::attachParameter (juce::AudioProcessorValueTreeState& state)
{
    const auto id = "mod_macro" + juce::String (macroIndex + 5);
    // Resetting first means a repeated call never keeps an old binding; if the id is missing from
    // the state, the button is left unbound.
    buttonAttachment.reset();

    if (state.getParameter (id) != nullptr)
        buttonAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, id, button);
}

void KwVarn2_MacroButtonUnit::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwVarn2_MacroButtonUnit::resized()
{
    const int w = getWidth(), h = getHeight();
    const int areaWidth = juce::jmax (0, w - 2);
    // The label strip is 40% of the height, capped at h, and the top 20% of the strip is a gap.
    // Example: h = 50 gives a strip of 20 and a gap of 4, so the label sits at y 34 with height 16
    // and the upper area is 30 high.
    const int labelStrip = juce::jmin (h, (int) ((float) h * 0.4f));
    const int labelGap = (int) ((float) labelStrip * 0.2f);
    label.setBounds (1, h - labelStrip + labelGap, areaWidth, labelStrip - labelGap);

    const juce::Rectangle<int> upper (1, 0, areaWidth, h - labelStrip);
    // The button takes 60% of the area width. Example: an area width of 98 gives a 58-wide button
    // and leaves a 40 x 30 handle area, which the 10% inset on each axis shrinks to 32 x 24.
    const int buttonWidth = juce::jmin (areaWidth, (int) ((float) areaWidth * 0.6f));
    button.setBounds (upper.withWidth (buttonWidth));

    const auto handle = upper.withTrimmedLeft (buttonWidth);
    dragSource.setBounds (handle.reduced ((int) ((float) handle.getWidth() * 0.1f), (int) ((float) handle.getHeight() * 0.1f)));
}
