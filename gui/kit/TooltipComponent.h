#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A one-line label that shows the tooltip of whatever control is under the mouse, in
// place of tooltip pop-ups; it polls the mouse eight times a second.
class TooltipComponent : public juce::Label,
                         private juce::Timer
{
public:
    static constexpr int pollIntervalMs = 123;

    TooltipComponent();
    ~TooltipComponent() override;

    virtual juce::String getTipFor (juce::Component* component);

    // One poll: copies the tip of the component under the mouse into the label.
    void refreshFromMouse();

private:
    void timerCallback() override { refreshFromMouse(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TooltipComponent)
};
