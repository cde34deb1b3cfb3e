#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_LampButtons.h"
#include "gui/mod/DraggableItemBase.h"
#include "gui/mod/MomentaryButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

// One macro button (macros 5 to 8) with its label and its drag handle "Macro" + (index + 5).
class KwVarn2_MacroButtonUnit : public KwVarnolt2_GuiBase
{
public:
    explicit KwVarn2_MacroButtonUnit (int macroIndex);
    ~KwVarn2_MacroButtonUnit() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    // Ties the button to "mod_macro" + (index + 5): on writes 1, off writes 0.
    void attachParameter (juce::AudioProcessorValueTreeState& state);

    const int macroIndex;
    juce::SharedResourcePointer<KwCLAF_MacroButton> buttonLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_MacroButtonLabel> labelLookAndFeel;
    DraggableItemBase dragSource;
    MomentaryButton button;
    juce::Label label;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MacroButtonUnit)
};
