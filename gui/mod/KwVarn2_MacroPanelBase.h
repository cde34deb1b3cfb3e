#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"

// What the macro knob panel and the macro button panel share: the framed background and
// the row of four equal units they lay out.
class KwVarn2_MacroPanelBase : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numUnits = 4;

    void paint (juce::Graphics&) override;

    // The four unit rectangles of a panel of w x h; the knob row sits one pixel lower.
    static std::array<juce::Rectangle<int>, numUnits> unitRow (int w, int h, bool onePixelLower);

    // The panels' and their units' background.
    juce::Colour panelBackground() const;
};
