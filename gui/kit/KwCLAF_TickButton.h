#pragma once

#include "gui/kit/KwCLAF_Base.h"

// The tick-box toggle: a rounded box, a tick when on, the label to the right.
class KwCLAF_TickButton : public KwCLAF_Base
{
public:
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    void changeToggleButtonWidthToFitText (juce::ToggleButton&) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h,
                      bool ticked, bool isEnabled, bool highlighted, bool down) override;
};
