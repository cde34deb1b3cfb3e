#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_IconButtons.h"

// Four icon buttons that choose the page of the sequencer-mode panel's bottom area:
// modulation, snapshots, MIDI trigger, MIDI map.
class BottomModSelPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numPages = 4;

    BottomModSelPanel();
    ~BottomModSelPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::SharedResourcePointer<KwCLAF_SvgIconButton> iconLook;
    juce::TextButton buttons[numPages];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BottomModSelPanel)
};
