#pragma once

#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwModulatableKnob.h"

// One column of the MIDI controller unit: the knob of the value it sends ("MW"
// the modulation wheel, "PB" pitch bend, "AT" aftertouch), its range and, but
// for pitch bend, its minimum.
class MidiCtrlUnit : public KwVarnolt2_GuiBase
{
public:
    explicit MidiCtrlUnit (const juce::String& kind);
    ~MidiCtrlUnit() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutControls();

    void attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    void loadState (const juce::ValueTree& tree);
    void resetControls();

    bool hasMinimum() const { return unitKind != "PB"; }
    juce::String stem() const;

    juce::SharedResourcePointer<KwCLAF_NumbLabel> labelLook;
    juce::SharedResourcePointer<KwCLAF_MinMaxNumbBoxSlider> sliderLook;
    const juce::String unitKind;
    juce::Slider rangeSlider, minSlider;
    KwModulatableKnob valueKnob;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> unitAttachments;

private:
    void setupNumberSlider (juce::Slider& slider, const juce::String& name);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCtrlUnit)
};
