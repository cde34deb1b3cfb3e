#pragma once

#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"

// One target of the step-LFO page's randomise and clear: "R" randomises the target row
// over the active range, "C" clears it (amplitudes, waves, on/off switches or rates).
class KwMod_RndRstButton : public KwVarnolt2_GuiBase
{
public:
    enum Target
    {
        amplitudes = 0,
        waves,
        onOffs,
        rates,
        numTargets
    };

    KwMod_RndRstButton();
    ~KwMod_RndRstButton() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyAccentColour() override;
    void updateLayout() override;

    juce::SharedResourcePointer<KwMod2_CLAF_FlatPushButton> buttonLookAndFeel;
    juce::Rectangle<int> buttonAreas[2];
    juce::TextButton buttons[2];
    int target = amplitudes;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMod_RndRstButton)
};
