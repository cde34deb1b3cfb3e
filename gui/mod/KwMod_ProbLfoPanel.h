#pragma once

#include "gui/kit/KwCLAF_LampButtons.h"
#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/KwProbLFO_WaveDispPanel.h"
#include "gui/mod/KwProbLFO_WaveProbSliderPanel.h"
#include "gui/mod/TwoValueSliderAttachment.h"
#include "engine/mod/ModProbLfoData.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The probability-LFO page of a unit editor. Left: the eight wave probabilities and the
// two random ranges (rate and phase), each with its switch, a two-thumb slider and the
// texts of its ends. Right: the running output trace and the grid of Rate, Sync, Phase,
// Invert, Square and Saturate. Every control writes its "mod" + N + "_plfo_..." parameter.
class KwMod_ProbLfoPanel : public KwVarnolt2_GuiBase
{
    // Declared first: the display is built from the record's published output value.
    ModProbLfoData& lfoRecord;

public:
    enum Range
    {
        rateRange = 0,
        phaseRange = 1
    };

    explicit KwMod_ProbLfoPanel (ModProbLfoData& lfoRecord);
    ~KwMod_ProbLfoPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex);

    // Shows range 0 (rate) or 1 (phase) as on or off and refreshes its texts.
    void setRangeEnabled (int range, bool on);
    // The texts of a range's two ends: what the engine draws between, "---" while off.
    void updateRangeTexts (int range, bool on);
    // Follows the Sync switch: the rate's number box and the rate range's texts.
    void updateSyncState();

    // The text of one end of a range (0..1), as updateRangeTexts writes it while the range is on.
    juce::String rangeEndText (int range, double value) const;

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void attachValueListeners() override;
    void applyAccentColour() override {}
    void handleAsyncUpdate() override {}
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

    juce::SharedResourcePointer<KwMod2_CLAF_ParamLabel> labelLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_LfoButton> switchLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_NumbBoxSlider> numberBoxLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_PowerButton> rangeSwitchLookAndFeel;

    // The layout, as updateLayout computes it.
    juce::Rectangle<int> waveProbArea, rangeArea, rightColumn, displayArea;
    struct RangeRects
    {
        juce::Rectangle<int> half, titleRow, sliderRow, valueRow, switchSquare, title, minText, maxText;
    };
    RangeRects rangeRects[2];
    juce::RectangleList<int> gridLabelRects, gridControlRects;
    juce::Path separatorPath;

    juce::Slider rangeSliders[2];
    juce::TextButton rangeButtons[2];
    juce::Label gridLabels[6];
    juce::Label rangeTitleLabels[2];
    juce::Label rangeValueLabels[4];
    juce::Slider rateKnob, phaseKnob;
    juce::TextButton syncButton, invertButton, squareButton, saturateButton;
    KwProbLFO_WaveDispPanel display;
    std::unique_ptr<KwProbLFO_WaveProbSliderPanel> waveProbPanel;

private:
    juce::Component* gridControl (int cell);

    juce::Colour panelColour;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::OwnedArray<TwoValueSliderAttachment> rangeAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMod_ProbLfoPanel)
};
