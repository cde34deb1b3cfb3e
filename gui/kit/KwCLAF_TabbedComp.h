#pragma once

#include "gui/kit/KwCLAF_Base.h"

// Flat tab bars: tabs one pixel apart, the front tab in its tab colour, the others in the
// button colour, tab names in Asap Medium.
class KwCLAF_TabbedComp : public KwCLAF_Base
{
public:
    KwCLAF_TabbedComp() = default;

    int getTabButtonSpaceAroundImage() override { return 0; }
    int getTabButtonOverlap (int) override { return -1; }
    int getTabButtonBestWidth (juce::TabBarButton&, int tabDepth) override;
    juce::Rectangle<int> getTabButtonExtraComponentBounds (const juce::TabBarButton&, juce::Rectangle<int>& textArea,
                                                           juce::Component& extraComp) override;
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    void drawTabAreaBehindFrontButton (juce::TabbedButtonBar&, juce::Graphics&, int w, int h) override;
};
