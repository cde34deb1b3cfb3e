#pragma once

#include "gui/seq/SeqStepPanelBase.h"
#include "gui/seq/M5816Seq_Pitchx16Panel.h"
#include "gui/seq/NumbBox16Panel.h"
#include "gui/seq/Buttonx16Panel.h"
#include "gui/seq/M5816Seq_StepAct16Panel.h"
#include "gui/seq/M5816Seq_StepLedPanel.h"
#include "gui/seq/M5816Seq_RndPanel.h"
#include "gui/seq/StepProb16Panel.h"

// The M5816 sequencer's page: pitch knobs, octave, velocity and gate boxes, step actions,
// slide, skip and on/off toggles, probabilities and lock flags of the sixteen steps of
// the current snapshot, the LED row of the playing step, and the randomise and shift strip.
class KwVarn2_M5816Panel : public SeqStepPanelBase
{
public:
    // Strip rows top to bottom: pitch, octave, velocity, gate, step action, slide, skip,
    // on/off, probability.
    static const RowTable randomiseRows;

    explicit KwVarn2_M5816Panel (const juce::Value& stepDisplayValue);
    ~KwVarn2_M5816Panel() override;

    void resized() override;
    void updateColourMode() override;
    void visibilityChanged() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state);
    // Every row moves, the step actions and the lock flags included.
    void shiftSteps (bool towardsHigher) override;
    void layoutRows();

    M5816Seq_Pitchx16Panel pitchRow;
    NumbBox16Panel octaveRow { "Oct", "Set the step octave value in +/- 2 octave range" };
    Buttonx16Panel skipRow { 2, "Skip", "Set the step skip on/off" };
    NumbBox16Panel velocityRow { "Velo", "Set the step velocity value" };
    NumbBox16Panel gateRow { "Gate", "Set the step gate factor 0~100%" };
    M5816Seq_StepAct16Panel stepActionRow;
    Buttonx16Panel slideRow { 2, "Slide", "Set the step slur/tie on/off" };
    Buttonx16Panel onOffRow { 2, "OnOff", "Set the step on/off" };
    Buttonx16Panel lockRow { 2, "Lock", "If lock is active, this step will ignore randomize action" };
    M5816Seq_StepLedPanel ledRow;
    M5816Seq_RndPanel strip;
    StepProb16Panel probabilityRow;

    juce::Rectangle<int> pitchArea, octaveArea, velocityArea, gateArea, stepActionArea,
                         slideArea, skipArea, onOffArea, probabilityArea, lockArea;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_M5816Panel)
};
