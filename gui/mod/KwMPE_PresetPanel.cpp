/*
 * Builds the MPE page's preset strip from three joined buttons, laid out as fractions of the
 * strip's size. The middle button shows the preset name that arrives through nameValue. It asks
 * the enclosing KwMod2_MpePanel for the preset menu by itself. The arrows carry the component IDs
 * "<" and ">", and the page, registered as their listener, turns those IDs into steps through the
 * presets.
 */
#include "gui/mod/KwMPE_PresetPanel.h"
#include "gui/kit/KwButtonColours.h"
#include "gui/mod/KwMod2_MpePanel.h"

KwMPE_PresetPanel::KwMPE_PresetPanel()
{
    // One row per button; each button first gets edges connected on both sides, and the arrows are
    // narrowed to one side afterwards.
    const struct
    {
        juce::TextButton* button;
        const char* text;
        const char* tooltip;
    } buttons[] = { { &previousButton, "<", "Arrow: Preset change arrow left" },
                    { &nextButton, ">", "Arrow: Preset change arrow right" },
                    { &presetButton, "Preset", "Preset Menu:" } };

    for (const auto& b : buttons)
    {
        addAndMakeVisible (b.button);
        b.button->setName ("Preset Buttons");
        b.button->setLookAndFeel (&buttonLookAndFeel.get());
        b.button->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
        b.button->setMouseCursor (juce::MouseCursor::PointingHandCursor);
        // applyAccentColour later recolours all three buttons with the same two colours passed in
        // another order.
        KwButtonColours { accentColour, accentColour, backgroundColour, backgroundColour }.applyTo (*b.button);
        b.button->setButtonText (b.text);
        b.button->setTooltip (b.tooltip);
    }

    // The arrows sit at the outer ends, so each joins only the middle button.
    previousButton.setConnectedEdges (juce::Button::ConnectedOnRight);
    nextButton.setConnectedEdges (juce::Button::ConnectedOnLeft);
    previousButton.setComponentID ("<");
    nextButton.setComponentID (">");
    presetButton.setComponentID ("preset");

    presetButton.onClick = [this]
    {
        // Outside an MPE page the click finds no parent and does nothing.
        if (auto* page = findParentComponentOfClass<KwMod2_MpePanel>())
            page->showPresetMenu (presetButton);
    };

    setOpaque (true);
}

KwMPE_PresetPanel::~KwMPE_PresetPanel()
{
    nameValue.removeListener (this);
    for (auto* button : { &previousButton, &nextButton, &presetButton })
        button->setLookAndFeel (nullptr);
}

void KwMPE_PresetPanel::valueChanged (juce::Value& value)
{
    const auto name = value.toString();
    // An empty name leaves the last text in place, so the button never goes blank and keeps
    // "Preset" until a name arrives.
    if (name.isNotEmpty())
        presetButton.setButtonText (name);
}

void KwMPE_PresetPanel::applyAccentColour()
{
    for (auto* button : { &previousButton, &nextButton, &presetButton })
        KwButtonColours { accentColour, backgroundColour, accentColour, backgroundColour }.applyTo (*button);
}

void KwMPE_PresetPanel::updateLayout()
{
    const int w = getWidth();
    const int h = getHeight();
    layoutArea = { 0, 0, w, h };
    layoutAreaD = { 0.0, 0.0, (double) w, (double) h };

    // Example for a 200 by 30 strip: margin 6, v 3, arrows 24 wide and 24 high, the right arrow at
    // x 170, and the middle button from x 30, 140 wide.
    const int margin = juce::jmax (1, (int) ((float) w * 0.03f));
    const int v = juce::jmax (1, (int) ((float) h * 0.1f));
    const int buttonWidth = (int) ((float) w * 0.12f);
    const int buttonHeight = juce::jmax (0, h - 2 * v);

    previousArea = { margin, v, buttonWidth, buttonHeight };
    nextArea = { w - margin - buttonWidth, v, buttonWidth, buttonHeight };
    presetArea = { previousArea.getRight(), v, juce::jmax (0, nextArea.getX() - previousArea.getRight()), buttonHeight };
}

void KwMPE_PresetPanel::resized()
{
    updateLayout();
    previousButton.setBounds (previousArea);
    nextButton.setBounds (nextArea);
    presetButton.setBounds (presetArea);
}

void KwMPE_PresetPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}
