#pragma once

#include "gui/seq/EuclidSeq_RhythmDispPanel.h"
#include "gui/seq/EuclidSeq_TrkCtrlPanel.h"

// The Euclid sequencer's page: the four track strips stacked at the left, the rhythm
// display in a square at the right.
class KwVarn2_EuclidPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numTracks = EuclidSeq_RhythmDispPanel::numTracks;

    KwVarn2_EuclidPanel (EuclidSeqData* patternSource, const juce::Value& stepDisplayValue);
    ~KwVarn2_EuclidPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state);
    // The velocity (selector 0) or gate (selector 1) knobs of all tracks.
    void setStepKnobsEnabled (int selector, bool enabled);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    EuclidSeq_RhythmDispPanel rhythmDisplay;
    EuclidSeq_TrkCtrlPanel trackStrips[numTracks] { EuclidSeq_TrkCtrlPanel (0), EuclidSeq_TrkCtrlPanel (1),
                                                    EuclidSeq_TrkCtrlPanel (2), EuclidSeq_TrkCtrlPanel (3) };
    // The source of the strips' random rhythms.
    juce::Random trackRandom;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_EuclidPanel)
};
