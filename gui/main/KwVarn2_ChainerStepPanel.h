#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"

// The chainer's sixteen step boxes, each naming the snapshot its chain position plays.
// Boxes beyond the chain's length are disabled.
class KwVarn2_ChainerStepPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = 16;

    KwVarn2_ChainerStepPanel();
    ~KwVarn2_ChainerStepPanel() override;

    // Binds box i to "snapshot_chainer_step" + (i + 1).
    void attachParameters (juce::AudioProcessorValueTreeState& parameters);
    // Enables box i exactly when i <= count.
    void setActiveSteps (int count);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::SharedResourcePointer<KwCLAF_ChainerStepNumbBoxSliderl> boxLook;
    juce::Array<juce::Rectangle<int>> stepAreas;
    juce::Slider stepBoxes[numSteps];
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> stepAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_ChainerStepPanel)
};
