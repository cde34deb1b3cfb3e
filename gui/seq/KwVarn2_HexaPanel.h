#pragma once

#include "gui/seq/HexaSeq_HexaPanel.h"
#include "gui/seq/HexaSeq_MSlider.h"
#include "gui/seq/HexaSeq_NumbBox.h"

// The Hexa sequencer's page: the hexagon of pitch knobs in a square at the right; at the
// left the step-action, centre-action and step-octave rows above the trigger, slur/tie
// and accent probabilities, with thin separator lines between the areas.
class KwVarn2_HexaPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numBoxes = 3;

    explicit KwVarn2_HexaPanel (const juce::Value& stepDisplayValue);
    ~KwVarn2_HexaPanel() override;

    // The boxes, the hexagon and the three rows, in that order.
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    void layoutChildren();

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    juce::Path separatorPath;
    HexaSeq_MSlider stepActionSlider { 5, 0 };
    HexaSeq_MSlider centreActionSlider { 7, 1 };
    HexaSeq_MSlider stepOctaveSlider { 5, 2 };
    HexaSeq_HexaPanel hexagonPanel;
    HexaSeq_NumbBox probabilityBoxes[numBoxes] {
        { "Trigger Prob", "Set the trigger probability value, 0~100%" },
        { "Slur/Tie Prob", "Set the slur/tie probability value, 0~100%" },
        { "Accent Prob", "Set the accent probability value, 0~100%" },
    };

    static constexpr const char* boxParameterIds[numBoxes] = { "hexa_trigprob", "hexa_slurprob", "hexa_accprob" };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_HexaPanel)
};
