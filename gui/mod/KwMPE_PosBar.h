#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"

// The thin bar above an envelope editor that fills from the left up to where in its cycle
// the unit is playing. It polls the unit's play position every 40 ms while it is showing.
class KwMPE_PosBar : public KwVarnolt2_GuiBase
{
public:
    static constexpr int pollTimer = 0;
    static constexpr int pollIntervalMs = 40;

    KwMPE_PosBar();
    ~KwMPE_PosBar() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerId) override;

    float position = 0.0f;
    juce::Rectangle<float> area;
    juce::Value positionValue;
    juce::Colour barColour;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMPE_PosBar)
};
