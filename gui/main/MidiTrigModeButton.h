#pragma once

#include "gui/kit/KwSelectorStrip.h"

// The three trigger modes "Mode1" to "Mode3" as joined buttons over "miditrig_mode".
class MidiTrigModeButton : public KwSelectorStrip
{
public:
    MidiTrigModeButton();

    void updateLayout() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiTrigModeButton)
};
