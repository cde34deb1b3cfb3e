#pragma once

#include "gui/seq/SeqStepPanelBase.h"
#include "gui/seq/AcidSeq_StepLedPanel.h"
#include "gui/seq/AcidSeq_PitchOctx16Panel.h"
#include "gui/seq/Buttonx16Panel.h"
#include "gui/seq/AcidSeq_ButtonModx16Panel.h"
#include "gui/seq/AcidSeq_RndPanel.h"
#include "gui/seq/StepProb16Panel.h"

// The Acid sequencer's page: pitch and octave, accent, slide, on/off, probability,
// the modulation slots and lock flags of the sixteen steps of the current snapshot,
// the LED row of the playing step (behind the rows), and the randomise and shift strip.
class KwVarn2_AcidPanel : public SeqStepPanelBase
{
public:
    // Strip rows top to bottom: pitch, octave, accent, slide, on/off, probability.
    static const RowTable randomiseRows;

    explicit KwVarn2_AcidPanel (const juce::Value& stepDisplayValue);
    ~KwVarn2_AcidPanel() override;

    void resized() override;
    void updateColourMode() override;
    void visibilityChanged() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state);
    // The modulation slots stay with their step numbers while the values move.
    void shiftSteps (bool towardsHigher) override;
    void layoutRows();

    AcidSeq_StepLedPanel ledRow;
    AcidSeq_PitchOctx16Panel pitchOctaveRow;
    Buttonx16Panel accentRow { 0, "Acc", "Set the step accent on/off" };
    Buttonx16Panel slideRow { 0, "Slide", "Set the step slide on/off" };
    Buttonx16Panel onOffRow { 0, "OnOff", "Set the step trigger on/off" };
    AcidSeq_ButtonModx16Panel modulationRow;
    Buttonx16Panel lockRow { 0, "Lock", "If lock, this step will ignore randomize action" };
    AcidSeq_RndPanel strip;
    StepProb16Panel probabilityRow;

    juce::Rectangle<int> pitchOctaveArea, accentArea, slideArea, onOffArea,
                         modulationArea, lockArea, probabilityArea;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_AcidPanel)
};
