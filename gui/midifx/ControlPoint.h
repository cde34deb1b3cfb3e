#pragma once

#include "gui/midifx/MyConstrainer.h"
#include "gui/mod/EnvControlPoint.h"

// One point of the velocity curve editor: the envelope point with its role on the curve
// (the start and end points sit on the left and right edges and are always break points),
// a tooltip that tells what a right click does to it, and the curve editor's drawing.
class ControlPoint : public EnvControlPoint,
                     public juce::SettableTooltipClient
{
public:
    enum Role
    {
        startPoint = 0,
        endPoint = 1,
        innerPoint = 2
    };

    ControlPoint();

    // Stores the kind and sets the tooltip to match.
    void setBreakFlag (bool isBreak);
    void setPointRole (int role);
    int getPointRole() const noexcept { return constrainer.pointRole; }

    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    MyConstrainer constrainer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlPoint)
};
