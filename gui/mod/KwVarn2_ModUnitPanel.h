#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/mod/DraggableItemBase.h"
#include "gui/mod/ModSigDispCom.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The tile of one modulation unit in the modulation area: its power switch, its live
// output bar, the button that opens its editor window and its drag handle "Mod" + N.
// Switching the unit off hides the bar, the handle and the window button.
class KwVarn2_ModUnitPanel : public KwVarnolt2_GuiBase
{
public:
    explicit KwVarn2_ModUnitPanel (int unitIndex);
    ~KwVarn2_ModUnitPanel() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    // Ties the power switch to "mod_unit" + N + "_onoff" and shows the unit's state.
    void attachParameters (juce::AudioProcessorValueTreeState& state);
    void applyPowerState();

    juce::Colour getUnitColour() const;

    const int unitIndex;
    juce::SharedResourcePointer<KwCLAF_PowerButton2> powerLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_ModPanelPopupButton> windowLookAndFeel;
    juce::TextButton powerButton;
    juce::TextButton windowButton;
    DraggableItemBase dragSource;
    ModSigDispCom signalDisplay;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;

    juce::Path outlinePath;
    juce::Rectangle<int> powerButtonArea, windowButtonArea, dragSourceArea;
    juce::Image tileImage;

private:
    void layoutChildren();
    void renderTileImage();
    juce::Colour panelBackground() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_ModUnitPanel)
};
