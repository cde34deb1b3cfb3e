#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/main/KwVarn2_ChainerStepPanel.h"
#include "gui/main/KwVarn2_ChainerPlayPosBar.h"

// The snapshot chainer: power, chain length, step increment, the sixteen step boxes and
// the bar that shows the chain position being played.
class KwVarn2_SnapChainerMainPanel : public KwVarnolt2_GuiBase
{
public:
    explicit KwVarn2_SnapChainerMainPanel (const juce::Value& chainPosition);
    ~KwVarn2_SnapChainerMainPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& parameters);

    void paint (juce::Graphics&) override;
    void resized() override;

    // The value texts of the two number boxes.
    static juce::String sizeText (double value);
    static juce::String incrementText (double value);

    juce::SharedResourcePointer<KwCLAF_SnapButtonLabel> labelLook;
    juce::SharedResourcePointer<KwCLAF_EuclidPowerButton> powerLook;
    juce::SharedResourcePointer<KwCLAF_NumbBoxSliderNoLabel> boxLook;
    juce::Array<juce::Rectangle<int>> stepAreas;
    juce::Label titleLabel, sizeLabel, incrementLabel;
    juce::TextButton powerButton;
    juce::Slider sizeBox, incrementBox;
    KwVarn2_ChainerStepPanel stepPanel;
    KwVarn2_ChainerPlayPosBar playPosBar;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> boxAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_SnapChainerMainPanel)
};
