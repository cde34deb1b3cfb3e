#pragma once

#include "gui/kit/FxModKnob.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/ModKnobValues.h"

// A compact value box (a rotary-dragged slider drawn as a number field) with zero, one or
// two modulation slots on its right, bound to a parameter and its companions.
class KwModulatableNumbBox : public KwVarnolt2_GuiBase
{
public:
    KwModulatableNumbBox (const juce::String& name, bool flag, int slotCount);
    ~KwModulatableNumbBox() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

    // The box to the ID; slot 0 to its first companions always (even when not shown),
    // slot 1 to its second companions only with two slots. Missing IDs stay unbound.
    virtual void attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    void setBoxColour (juce::Colour colour);
    void setSlotOutlineColour (juce::Colour colour);
    void setBoxBackgroundColour (juce::Colour colour);
    void setBoxTextColour (juce::Colour colour);
    void setBoxOutlineColour (juce::Colour colour);
    void useMinMaxLook();

    // 0 the box; 1, 2 a slot's depth (whether or not it has a source); 3, 4 a slot's source.
    void setPartValue (int part, float value);
    void resetValueAndModulation (double value);
    void getPartValues (ModKnobValues& out) const;
    void setPartValues (const ModKnobValues& values);

    // Gives the box its number face, turn and colours.
    void setupValueSlider (juce::Slider& slider, const juce::String& name);

    juce::SharedResourcePointer<KwCLAF_NumbBoxSliderNoLabel> numbBoxFace;
    juce::SharedResourcePointer<KwCLAF_MinMaxNumbBoxSlider> minMaxFace;
    juce::Rectangle<int> boxArea;
    juce::Array<juce::Rectangle<int>> slotAreas;
    juce::Slider box;
    FxModKnob slots[2];
    const bool flag;
    const juce::String boxName;
    const int slotCount;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> boxAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwModulatableNumbBox)
};
