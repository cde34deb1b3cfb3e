#pragma once

#include "gui/seq/SeqStepPanelBase.h"
#include "gui/seq/Step16Seq_Pitchx16Panel.h"
#include "gui/seq/NumbBox16Panel.h"
#include "gui/seq/Step16Seq_StepAct16Panel.h"
#include "gui/seq/Buttonx16Panel.h"
#include "gui/seq/Step16Seq_StepLedPanel.h"
#include "gui/seq/Step16Seq_RndPanel.h"
#include "gui/seq/StepProb16Panel.h"

// The Step16 sequencer's page: pitch bars, octave, velocity and gate boxes, step
// actions, probabilities and lock flags of the sixteen steps of the current snapshot,
// the LED row of the playing step, and the randomise and shift strip.
class KwVarn2_Step16Panel : public SeqStepPanelBase
{
public:
    // Strip rows top to bottom: pitch, octave, velocity, gate, step action, probability.
    static const RowTable randomiseRows;

    explicit KwVarn2_Step16Panel (const juce::Value& stepDisplayValue);
    ~KwVarn2_Step16Panel() override;

    void resized() override;
    void updateColourMode() override;
    void visibilityChanged() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state);
    // Step actions stay with their step numbers; everything else moves.
    void shiftSteps (bool towardsHigher) override;
    void layoutRows();

    Step16Seq_Pitchx16Panel pitchRow;
    NumbBox16Panel octaveRow { "Oct", "Set the step octave value in +/- 2 octave range" };
    NumbBox16Panel velocityRow { "Velo", "Set the step velocity value" };
    NumbBox16Panel gateRow { "Gate", "Set the step gate factor 0~100%" };
    Step16Seq_StepAct16Panel stepActionRow;
    Buttonx16Panel lockRow { 3, "Lock", "If lock is active, this step will ignore randomize action" };
    Step16Seq_StepLedPanel ledRow;
    Step16Seq_RndPanel strip;
    StepProb16Panel probabilityRow;

    juce::Rectangle<int> pitchArea, probabilityArea, lockArea;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_Step16Panel)
};
