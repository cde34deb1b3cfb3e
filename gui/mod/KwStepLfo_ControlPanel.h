#pragma once

#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/KwMod_RndRstButton.h"
#include "gui/mod/StepLfoDocumentPart.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The control strip along the bottom of the step-LFO page: the preset menu button, the
// loop speed, the start, size and swing of the pattern, the rate mode, randomise and
// clear for each step row, and the shift arrows. It tells the page the active range of
// steps and keeps the control part of the step-LFO document.
class KwStepLfo_ControlPanel : public KwVarnolt2_GuiBase,
                               public StepLfoDocumentPart
{
public:
    static constexpr int numSpeedItems = 25;
    static constexpr int lastStepIndex = 15;

    struct ActiveRange
    {
        int first;     // index of the first active step, 0 is step 1
        int further;   // number of further active steps
    };

    KwStepLfo_ControlPanel();
    ~KwStepLfo_ControlPanel() override;

    static const juce::StringArray& speedItemTexts();

    // Binds the five controls; a later call replaces the earlier binding.
    void attachControls (juce::AudioProcessorValueTreeState& state, const juce::String& startId, const juce::String& sizeId,
                         const juce::String& speedId, const juce::String& rateModeId, const juce::String& swingId);

    ActiveRange getActiveRange() const;

    void resetStateTree() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyAccentColour() override;
    void updateLayout() override;

    juce::SharedResourcePointer<KwMod2_CLAF_FlatPushButton> pushButtonLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_FlatMenu> menuLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_MenuButton> menuButtonLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_NumbBoxSlider2> knobLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_StepRateModeButton> rateModeLookAndFeel;

    // Layout, recomputed by updateLayout.
    juce::Rectangle<int> menuButtonArea, speedLabelArea, speedBoxArea, startArea, sizeArea, swingArea, modeLabelArea,
        rateModeArea, leftArrowArea, rightArrowArea;
    juce::Rectangle<int> targetLabelAreas[KwMod_RndRstButton::numTargets], pairAreas[KwMod_RndRstButton::numTargets];
    int rowHeight = 0;

    const juce::StringArray targetLabels { "Val", "Wave", "OnOff", "Rate" };

    juce::Slider startKnob, sizeKnob, swingKnob;
    KwComboBox speedBox { "Loop Speed" };
    juce::TextButton shiftLeftButton { "<" }, shiftRightButton { ">" };
    juce::TextButton rateModeButton, menuButton;
    KwMod_RndRstButton randomClearButtons[KwMod_RndRstButton::numTargets];

protected:
    void storeControls() override;
    void applyToControls() override;

private:
    void setUpKnob (juce::Slider& knob, const juce::String& name, const juce::String& componentId, const juce::String& tooltip);
    void setUpArrow (juce::TextButton& arrow, int direction);

    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> speedAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> rateModeAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwStepLfo_ControlPanel)
};
