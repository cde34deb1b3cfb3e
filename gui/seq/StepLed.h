#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A step's lamp: lit while the engine plays the step.
class StepLed : public juce::Component
{
public:
    StepLed();

    void paint (juce::Graphics&) override;
    // Stores the state and repaints when it changed.
    void setOn (bool shouldBeOn);

    bool isOn = false;
    const juce::Colour offColour { 0xff292929 };
    const juce::Colour onColour { 0xffdddddd };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepLed)
};
