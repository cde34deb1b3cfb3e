/*
 * Declares one macro knob cell: a rotary knob, its drag handle, a shared look-and-feel and an
 * optional parameter binding, all wired together in the constructor and attachParameter.
 */
#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_KnobFaces.h"
#include "gui/mod/DraggableItemBase.h"

#include <juce_audio_processors/juce_audio_processors.h>

// One macro knob (macros 1 to 4) with its drag handle "Macro" + (index + 1).
class KwVarn2_MacroKnobUnit : public KwVarnolt2_GuiBase
{
public:
    explicit KwVarn2_MacroKnobUnit (int macroIndex);
    ~KwVarn2_MacroKnobUnit() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    // Ties the knob to "mod_macro" + (index + 1).
    void attachParameter (juce::AudioProcessorValueTreeState& state);

    // Fixed at construction; adding 1 to it gives both the handle name and the parameter id.
    const int macroIndex;
    juce::SharedResourcePointer<KwCLAF_MacroKnob> knobLookAndFeel;
    DraggableItemBase dragSource;
    juce::Slider knob;
    // Declared last, so it is destroyed before the knob it binds; the destructor also resets it
    // explicitly.
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MacroKnobUnit)
};
