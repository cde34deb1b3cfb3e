#pragma once

#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwModulatableNumbBox.h"

// One voice of the harmonizer: its number, the pitch shift ("P") and the
// velocity ratio ("V") of the note it adds, each with two modulation slots.
class HarmCtrlUnit2 : public KwVarnolt2_GuiBase
{
public:
    HarmCtrlUnit2();
    ~HarmCtrlUnit2() override;

    void paint (juce::Graphics& g) override;
    void resized() override { layoutRow(); }
    void layoutRow();

    void setVoiceIndex (int index);
    void attachParameters (juce::AudioProcessorValueTreeState& state);
    void loadVoiceState (const juce::ValueTree& tree);
    void resetControls();

    juce::SharedResourcePointer<KwCLAF_NumbLabel> labelLook;
    juce::SharedResourcePointer<KwCLAF_MinMaxNumbBoxSlider> boxLook;
    int voiceIndex = 0;
    juce::Label numberLabel;
    juce::Label sectionLabels[2];
    KwModulatableNumbBox pitchBox { "PitchShift", true, 2 };
    KwModulatableNumbBox ratioBox { "VeloRatio", true, 2 };
    juce::String pitchId, ratioId;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HarmCtrlUnit2)
};
