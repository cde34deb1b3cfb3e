/*
 * Builds a 2 x 2 grid of toggle buttons, one per page of the bottom area. The buttons share one
 * radio group, so at most one is on at a time. A click that turns a button on asks the enclosing
 * sequencer-mode panel to show that page. Each button stores its page index in the "iconindex"
 * property, for the shared icon look.
 */
#include "gui/main/BottomModSelPanel.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"

BottomModSelPanel::BottomModSelPanel()
{
    const char* const tooltips[numPages] = { "Modulation control panel", "Snapshot panel", "Midi trigger panel",
                                             "Midi map panel" };

    for (int i = 0; i < numPages; ++i)
    {
        auto& b = buttons[i];
        addAndMakeVisible (b);
        // All four buttons share the same group ID, so turning one on turns the others off.
        b.setRadioGroupId (1000);
        b.setLookAndFeel (&iconLook.get());
        b.setClickingTogglesState (true);
        b.setOpaque (true);
        // The off colour is taken for colour mode 0, while paint() fills with the current
        // colourMode.
        b.setColour (juce::TextButton::buttonColourId, palette->forMode (KwColourPalette::panelFill, 0));
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xd9ffffff));
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (0x2effffff));
        b.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffdddddd));
        b.getProperties().set ("iconindex", i);
        b.setTooltip (tooltips[i]);
        b.onClick = [this, i]
        {
            // Switching one page on switches the others off with a click of their own.
            if (buttons[i].getToggleState())
                if (auto* panel = findParentComponentOfClass<KwVarn2_SeqModeMainPanel>())
                    panel->selectBottomTab (i);
        };
    }

    setOpaque (true);
}

BottomModSelPanel::~BottomModSelPanel()
{
    // Each button is detached from the shared look before the buttons and the look are destroyed,
    // so the look is never deleted while still set on a component.
    for (auto& b : buttons)
        b.setLookAndFeel (nullptr);
}

void BottomModSelPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void BottomModSelPanel::resized()
{
    const auto trunc = [] (float x) { return (int) x; };

    // Buttons are 45% of the inner width and height, with a gap of at least 1 px, centred inside a
    // 1 px margin. For example, at width 102: a = 100, bw = 45, gx = 7, x0 = 1 + (100 - 97) / 2 =
    // 2, so the columns start at 2 and 54.
    const int a = juce::jmax (getWidth() - 2, 0);
    const int bw = trunc (0.45f * (float) a), gx = juce::jmax (trunc (0.07f * (float) a), 1);
    const int x0 = 1 + (a - 2 * bw - gx) / 2;
    const int b = juce::jmax (getHeight() - 2, 0);
    const int bh = trunc (0.45f * (float) b), gy = juce::jmax (trunc (0.07f * (float) b), 1);
    const int y0 = 1 + (b - 2 * bh - gy) / 2;

    // Index i goes to column i % 2 and row i / 2, so pages 0 and 1 form the top row.
    for (int i = 0; i < numPages; ++i)
        buttons[i].setBounds (x0 + (i % 2) * (bw + gx), y0 + (i / 2) * (bh + gy), bw, bh);
}
