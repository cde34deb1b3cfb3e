#pragma once

#include "gui/seq/DarkSeq_UpperBottomPanel.h"

// The Dark sequencer's page: the sixteen steps in two framed rows of eight, each step's
// lamp lit while the engine plays it. The knob range of the control strip decides which
// notes the pitch knobs name, so the panel follows that parameter too.
class KwVarn2_DarkPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = 16;

    explicit KwVarn2_DarkPanel (const juce::Value& stepDisplayValue);
    ~KwVarn2_DarkPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;
    void valueChanged (juce::Value&) override;

    void attachParameters (juce::AudioProcessorValueTreeState& state);
    // Lights the lamp of the step played (clamped to -1..15; -1 lights none) and puts out
    // the one lit before. The value changes only reach it while the panel is showing.
    void showStep (int step);
    // The knob range 0..4 of "darkseq_knobrng": the pitch knobs span range + 1 octaves.
    int knobRange() const;

    // Randomises (or initialises) one group of step values through the parameters:
    // pitches, trigger choices or flow choices of the given row, or all three groups of
    // all sixteen steps. Steps whose Lock is on stay as they are.
    void randomiseGroup (int group, bool upperRow, bool initialise, double spread);
    // Moves every step's pitch (with its modulation), choices and Lock one step, with
    // wrap-around from step 16 to step 1.
    void shiftSteps (bool towardsHigher);
    // The unit of step index 0..15.
    DarkSeq_StepUnit& unitForStep (int stepIndex);

    void layoutRows();

    DarkSeq_UpperBottomPanel upperRow { true };
    DarkSeq_UpperBottomPanel lowerRow { false };
    juce::Value stepPosition;
    int lastStep = -1;
    juce::Slider knobRangeSlider;
    juce::Random stepRandom;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> knobRangeAttachment;
    juce::Path framePath;
    juce::Rectangle<int> upperArea, lowerArea;

private:
    void refreshNoteLabels();

    juce::AudioProcessorValueTreeState* parameterState = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_DarkPanel)
};
