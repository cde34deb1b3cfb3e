#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_StepButtons.h"

// Sixteen per-step toggle buttons (accent, slide, skip, on/off, lock). The row does all
// hit testing: a press toggles one step, and dragging across the row gives every step
// entered the state of that press. A row named "Lock" inside a step panel mirrors each
// button into the panel's lock flags.
class Buttonx16Panel : public KwVarnolt2_GuiBase,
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
    juce::TextButton* findButtonAt (juce::Point<int> position);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    juce::SharedResourcePointer<KwCLAF_StepButton> stepButtonFace;
    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> stepRects;
    const int ownerKind;
    juce::TextButton* hoverButton = nullptr;
    bool paintState = false;
    // Only a press on a button starts painting: a drag from between two buttons would
    // otherwise paint with whatever state an earlier press left.
    bool dragPaints = false;
    int dragRowY = 0;
    juce::TextButton buttons[numSteps];
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> attachments;

private:
    void copyLockToOwner (int stepIndex);
    static void setVisualState (juce::Button*, juce::Button::ButtonState);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Buttonx16Panel)
};
