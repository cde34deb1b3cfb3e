/*
 * Implements the panel base's shared helpers: the accent-colour setter, the standard rotary-knob
 * setup, and two pop-ups shown in call-out boxes. Each pop-up first looks for the enclosing editor
 * and returns quietly if there is none. Otherwise it sizes its content from the editor and maps
 * the control's bounds into editor coordinates as the box's target. It then hands ownership of the
 * content to the box, which appears asynchronously.
 */
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/kit/KwMessageWindow.h"
#include "gui/kit/KwOverWritePresetWndw.h"

KwVarnolt2_GuiBase::KwVarnolt2_GuiBase() = default;

KwVarnolt2_GuiBase::~KwVarnolt2_GuiBase() = default;

void KwVarnolt2_GuiBase::setAccentColour (const juce::Colour& colour)
{
    // Stored before the hook runs, so an override of applyAccentColour reads the new colour.
    accentColour = colour;
    applyAccentColour();
}

void KwVarnolt2_GuiBase::setupRotaryKnob (juce::Slider& knob, juce::LookAndFeel* knobLookAndFeel,
                                          const juce::String& name, const juce::String& tooltip)
{
    // Without its text box first, the knob has no label to rebuild on each change below.
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    addAndMakeVisible (knob);
    // The name is what the centre detent keys on, not only a label.
    knob.setName (name);
    knob.setTooltip (tooltip);
    knob.setLookAndFeel (knobLookAndFeel);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // Angles run clockwise from 12 o'clock: 1.2π (216 degrees) sits lower left and 2.8π (504, that
    // is 144 degrees) lower right, leaving a 72-degree gap at the bottom; true stops a drag at
    // either end instead of wrapping round.
    knob.setRotaryParameters (1.2f * juce::MathConstants<float>::pi,
                              2.8f * juce::MathConstants<float>::pi, true);
    // An interval of 0 leaves the knob continuous between 0 and 1.
    knob.setRange (0.0, 1.0, 0.0);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff000000));
    knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffdddddd));
}

void KwVarnolt2_GuiBase::showPresetFolderNotFound (juce::Component& control)
{
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    // With no editor among the ancestors there is no area to point from, so nothing is shown.
    if (editor == nullptr)
        return;

    const juce::Colour black (0xff000000);
    auto window = std::make_unique<KwMessageWindow> ("Preset folder not found",
                                                     (*palette)[KwColourPalette::messageBox],
                                                     (*palette)[KwColourPalette::messageText],
                                                     black, black, black, black);
    // Sized from the editor's height: a 400-pixel-high editor gives a 480 by 140 box.
    window->setSize ((int) (1.2 * editor->getHeight()), (int) (0.35 * editor->getHeight()));

    juce::CallOutBox::launchAsynchronously (std::move (window),
                                            editor->getLocalArea (&control, control.getLocalBounds()),
                                            editor);
}

void KwVarnolt2_GuiBase::launchOverwritePrompt (juce::Component& control)
{
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    if (editor == nullptr)
        return;

    auto prompt = std::make_unique<KwOverWritePresetWndw> (this, "Overwrite existing file?",
                                                           juce::Colour (0xffd35c37), juce::Colour (0xffdddddd),
                                                           juce::Colour (0xff8c3d24), juce::Colour (0xffdd8165),
                                                           juce::Colour (0xffdddddd), juce::Colour (0xffdddddd));
    // Sized from the width this time: a 1000-pixel-wide editor gives 190 by 100.
    prompt->setSize ((int) (0.19 * editor->getWidth()), (int) (0.1 * editor->getWidth()));

    // The box exists once launched, so its bubble colours can be set through the returned
    // reference.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (prompt),
                                                        editor->getLocalArea (&control, control.getLocalBounds()),
                                                        editor);
    box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xffd35c37));
    box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffdddddd));
}
