#pragma once

#include "gui/kit/KwCLAF_ComboMenus.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwModulatableKnob.h"

// One controller of the CC unit: the value it sends (a modulatable knob), the
// controller number it sends to, and the range and minimum the value is scaled
// into.
class CcCtrlUnit : public KwVarnolt2_GuiBase
{
public:
    static constexpr int noTargetItemId = 1;

    CcCtrlUnit();
    ~CcCtrlUnit() override;

    void paint (juce::Graphics& g) override;
    void resized() override { layoutControls(); }
    void layoutControls();

    // Controller i (0..7): the knob's name and the IDs the unit binds.
    void setIndex (int index);
    void attachParameters (juce::AudioProcessorValueTreeState& state);
    void loadState (const juce::ValueTree& tree);
    void resetControls();

    // The target list: "----------", then controllers 0..127 in sub-menus of 16.
    static void fillTargetItems (juce::ComboBox& box);

    juce::SharedResourcePointer<KwCLAF_CcMenu> menuLook;
    juce::SharedResourcePointer<KwCLAF_MinMaxNumbBoxSlider> sliderLook;
    int controllerIndex = 0;
    KwComboBox targetBox;
    juce::Slider rangeSlider, minSlider;
    KwModulatableKnob valueKnob;
    juce::StringArray parameterIds;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> unitAttachments;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> targetAttachment;

private:
    void setupNumberSlider (juce::Slider& slider, const juce::String& name);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CcCtrlUnit)
};
