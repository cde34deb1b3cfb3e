#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwComboBox.h"
#include "gui/seq/M5816StepActionAttachments.h"

// The step action of one M5816 step: its sub-step count as text over its sub-steps drawn
// as boxes. The step's parameters live in hidden controls (the count menu, four sub-step
// toggles, three tie toggles); a click opens the step action editor next to the block.
class M5816Seq_StepActUnit : public KwVarnolt2_GuiBase
{
public:
    static constexpr int refreshTimer = 0;

    M5816Seq_StepActUnit();
    ~M5816Seq_StepActUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;
    void timerCallback (int timerId) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    // Binds the hidden controls to step index i's "m5816_scount", "_subonoff" and
    // "_subconnect" parameters (step number i + 1).
    void attachParameters (juce::AudioProcessorValueTreeState& state, int stepIndex);

    M5816StepAction::State readState() const;
    // Writes through the hidden controls, so the parameters follow at once.
    void writeState (const M5816StepAction::State& state);
    // Lays the block out again (redrawing its boxes) and repaints.
    void refresh();

    void layoutBlock();
    void renderBoxes();
    int selectedCountId() const;

    juce::Rectangle<int> textArea;
    juce::Rectangle<double> boxArea;
    juce::Path outline;
    int editorWidth = 0, editorHeight = 0;
    juce::Array<juce::Rectangle<double>> subStepBoxes;
    juce::Image boxImage;
    int stepIndex = 0;
    KwComboBox countBox { "StepCount" };
    juce::TextButton subStepButtons[M5816StepAction::maxSubSteps];
    juce::TextButton tieButtons[M5816StepAction::maxSubSteps - 1];
    M5816StepActionAttachments attachments;
    juce::AudioProcessorValueTreeState* parameterState = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (M5816Seq_StepActUnit)
};
