#pragma once

#include "gui/midifx/NoteEcho_Buttonx16.h"
#include "gui/midifx/NoteEcho_MsliderPanel.h"
#include "gui/midifx/NoteEcho_StepShiftPanel.h"

// The note echo's step area: per echo its velocity, whether it sounds and its timing
// shift, in three rows over the same eight columns. Only the first n echoes, n being
// the unit's repeats plus one, can be edited.
class NoteEcho_StepCtrlPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numEchoes = NoteEcho_MsliderPanel::numEchoes;

    NoteEcho_StepCtrlPanel();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutRows();

    // Echoes 1 to n enabled, the rest disabled.
    void setActiveSteps (int n);
    // The steps a unit state tree holds: velocities, on/off, shifts.
    void loadStepState (const juce::ValueTree& tree);
    // All rows get these step columns (in their own coordinates) for their next layout.
    void setColumns (const juce::Array<juce::Rectangle<int>>& columns);

    juce::Rectangle<double> frameArea;
    NoteEcho_MsliderPanel velocityRow;
    NoteEcho_Buttonx16 onOffRow;
    NoteEcho_StepShiftPanel shiftRow;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteEcho_StepCtrlPanel)
};
