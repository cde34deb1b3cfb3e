/*
 * Supplies the row layout, background colour and framed painting that the macro knob and button
 * panels inherit.
 */
#include "gui/mod/KwVarn2_MacroPanelBase.h"

std::array<juce::Rectangle<int>, KwVarn2_MacroPanelBase::numUnits>
    KwVarn2_MacroPanelBase::unitRow (int w, int h, bool onePixelLower)
{
    // Example for w 200, h 100: margin 7, area 198 x 86, inner margin 6, rows start at y 13 (14
    // with the extra pixel), unit width 45, spare 198 - 180 - 3 = 15, so the units sit at x 8, 54,
    // 100 and 146.
    const int margin = juce::jmax (1, (int) ((float) h * 0.07f));
    const int areaWidth = juce::jmax (0, w - 2);
    const int areaHeight = juce::jmax (0, h - 2 * margin);
    const int innerMargin = juce::jlimit (0, areaHeight, juce::jmax (1, (int) ((float) areaHeight * 0.07f)));
    // The extra pixel is added only when the row would still keep some height.
    const int extra = (onePixelLower && areaHeight - innerMargin > 0) ? 1 : 0;

    const int y = margin + innerMargin + extra;
    const int rowHeight = juce::jmax (0, areaHeight - innerMargin - extra);
    const int unitWidth = juce::jmax (0, (int) ((float) areaWidth * 0.23f));
    const int spare = areaWidth - numUnits * unitWidth - (numUnits - 1);

    std::array<juce::Rectangle<int>, numUnits> units;

    for (int i = 0; i < numUnits; ++i)
        units[(size_t) i] = { 1 + spare / 2 + i * (unitWidth + 1), y, unitWidth, rowHeight };

    return units;
}

juce::Colour KwVarn2_MacroPanelBase::panelBackground() const
{
    return palette->forMode (KwColourPalette::panelFill, colourMode);
}

void KwVarn2_MacroPanelBase::paint (juce::Graphics& g)
{
    g.fillAll (panelBackground());
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x26));
    g.drawRoundedRectangle (getLocalBounds().toFloat(), 2.0f, 2.0f);
}
