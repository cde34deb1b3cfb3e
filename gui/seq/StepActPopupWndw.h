#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_ComboMenus.h"
#include "gui/kit/KwCLAF_StepButtons.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/seq/M5816StepActionAttachments.h"

class M5816Seq_StepActUnit;

// The step action editor that a click on an M5816 step action block opens in a call-out
// box: the count menu, an on/off toggle under each sub-step box, a tie toggle between
// neighbouring boxes, and a close button. Its controls are bound to the same parameters
// as the block's hidden ones, so both always show the same action.
class StepActPopupWndw : public KwVarnolt2_GuiBase
{
public:
    static constexpr int relayoutTimer = 0;

    StepActPopupWndw (int colourModeIndex, M5816Seq_StepActUnit* openingUnit);
    ~StepActPopupWndw() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerId) override;

    void attachParameters (juce::AudioProcessorValueTreeState& state, int stepIndex);
    // Places the controls, shows the toggles the count needs and redraws the boxes.
    void layoutEditor();
    void renderBoxes();

    juce::SharedResourcePointer<KwCLAF_ParamLabel> labelFace;
    juce::SharedResourcePointer<KwCLAF_SeqStepMenu> menuFace;
    juce::SharedResourcePointer<KwCLAF_StepActButton> toggleFace;
    juce::SharedResourcePointer<KwCLAF_CloseButton> closeFace;

    std::array<bool, M5816StepAction::maxSubSteps> subStepOn {};
    std::array<bool, M5816StepAction::maxSubSteps - 1> tiedToNext {};
    juce::Array<juce::Rectangle<double>> subStepBoxes;
    juce::Rectangle<int> boxStrip;
    juce::Image boxImage;

    juce::Label countLabel;
    juce::TextButton closeButton;
    KwComboBox countBox;
    juce::TextButton subStepButtons[M5816StepAction::maxSubSteps];
    juce::TextButton tieButtons[M5816StepAction::maxSubSteps - 1];
    juce::Component::SafePointer<M5816Seq_StepActUnit> unit;
    M5816StepActionAttachments attachments;

private:
    void refreshUnit();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepActPopupWndw)
};
