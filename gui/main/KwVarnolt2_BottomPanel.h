#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/TooltipComponent.h"

// The strip along the bottom of the window: an info icon and one line with the tooltip of
// whatever control the mouse is over. Controls show their tooltips only here.
class KwVarnolt2_BottomPanel : public KwVarnolt2_GuiBase
{
public:
    KwVarnolt2_BottomPanel();
    ~KwVarnolt2_BottomPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void updateLayout() override;
    void applyAccentColour() override;

    juce::SharedResourcePointer<KwCLAF_InfoSvgLabel> infoLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_TooltipLabel> tooltipLookAndFeel;
    juce::Label infoLabel;
    TooltipComponent tooltipLine;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarnolt2_BottomPanel)
};
