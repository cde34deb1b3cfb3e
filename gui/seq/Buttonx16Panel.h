#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwCLAF_StepButtons.h"
#include "gui/seq/StepToggleRow.h"

// Sixteen per-step toggle buttons (accent, slide, skip, on/off, lock), painted by
// pressing and dragging across the row (StepToggleRow). A row named "Lock" inside a
// step panel mirrors each button into the panel's lock flags.
class Buttonx16Panel : public StepToggleRow,
                       public juce::SettableTooltipClient
{
public:
    static constexpr int numSteps = 16;

    // ownerKind follows the sequencer modes: 0 Acid, 2 M5816, 3 Step16 have lock flags.
    Buttonx16Panel (int ownerKind, const juce::String& name, const juce::String& tooltip);
    ~Buttonx16Panel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // Button i to stem + (i + 1) where that parameter exists.
    void attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& stem);
    void shiftSteps (bool towardsHigher);

    juce::SharedResourcePointer<KwCLAF_StepButton> stepButtonFace;
    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> stepRects;
    const int ownerKind;
    juce::TextButton buttons[numSteps];
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> attachments;

private:
    void copyLockToOwner (int stepIndex);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Buttonx16Panel)
};
