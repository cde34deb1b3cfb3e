#pragma once

#include "gui/kit/KwPairOfModKnobs.h"
#include "gui/kit/KwCLAF_Labels.h"

// The modulation slots of one Acid step: a labelled pair of slots each for the step's
// octave, accent, slide and on/off values.
class AcidSeq_ButtonModUnit : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numPairs = 4;

    AcidSeq_ButtonModUnit();
    ~AcidSeq_ButtonModUnit() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // Pair k to the companions of "seq_oct", "seq_acc", "seq_sld", "seq_on" + step.
    void attachParameters (juce::AudioProcessorValueTreeState& state, int stepNumber);
    void layoutRows();

    static const char* const parameterStems[numPairs];

    juce::SharedResourcePointer<KwCLAF_ButtonModLabel> labelFace;
    juce::Array<juce::Rectangle<int>> labelCells, pairCells;
    juce::Label labels[numPairs];
    juce::OwnedArray<KwPairOfModKnobs> pairs;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AcidSeq_ButtonModUnit)
};
