/*
 * A pair of push buttons, "R" and "C", that act on one step-LFO target row. A click finds the
 * enclosing KwMod_StepLfoPanel and calls randomizeOrClear with the current target. updateLayout
 * places the two buttons side by side, and resized applies those areas.
 */
#include "gui/mod/KwMod_RndRstButton.h"
#include "gui/kit/KwButtonColours.h"
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/seq/StepColumnLayout.h"

KwMod_RndRstButton::KwMod_RndRstButton()
{
    const char* const texts[2] = { "R", "C" };
    const char* const tooltips[2] = { "Randomize: Randomizes target parameter velues", "Clear: Clears target parameter values" };

    for (int i = 0; i < 2; ++i)
    {
        auto& button = buttons[i];
        addAndMakeVisible (button);
        button.setButtonText (texts[i]);
        button.setTooltip (tooltips[i]);
        button.setLookAndFeel (&buttonLookAndFeel.get());
        button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
        // randomise is captured per button and is true only for "R". target is read when the click
        // happens, so setting it after construction still takes effect. With no enclosing step-LFO
        // page the click does nothing.
        button.onClick = [this, randomise = i == 0]
        {
            if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
                page->randomizeOrClear (target, randomise, 1.0f);
        };
    }

    setOpaque (true);
}

KwMod_RndRstButton::~KwMod_RndRstButton()
{
    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void KwMod_RndRstButton::applyAccentColour()
{
    const auto panel = palette->forMode (KwColourPalette::panelFill, colourMode);

    // Accent-coloured buttons with dark letters.
    for (auto& button : buttons)
        KwButtonColours { panel, accentColour, panel, accentColour }.applyTo (button);
}

void KwMod_RndRstButton::updateLayout()
{
    const int w = getWidth(), h = getHeight();
    // The first button is b wide and the gap after it is at least one pixel. rx halves the width
    // left over after two b-wide buttons and the gap, which centres the pair. The second button
    // takes everything from cx to the right edge.
    const int b = juce::jmax (0, StepColumnLayout::share (w, 0.48f));
    const int q = juce::jmax (StepColumnLayout::share (w, 0.05f), 1);
    const int rx = StepColumnLayout::share (w - 2 * b - q, 0.5f);
    const int cx = juce::jmin (rx + b + q, w);

    buttonAreas[0] = { rx, 0, b, h };
    buttonAreas[1] = { cx, 0, w - cx, h };
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

void KwMod_RndRstButton::resized()
{
    updateLayout();
    buttons[0].setBounds (buttonAreas[0]);
    buttons[1].setBounds (buttonAreas[1]);
}

void KwMod_RndRstButton::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}
