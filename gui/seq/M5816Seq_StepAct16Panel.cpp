/*
 * Sets up the M5816 step action row. Each unit learns its step index, attachParameters binds unit
 * i to step i's parameters, and shiftSteps rotates every unit's whole action state one step while
 * holding the row lock.
 */
#include "gui/seq/M5816Seq_StepAct16Panel.h"
#include "gui/seq/StepShift.h"

M5816Seq_StepAct16Panel::M5816Seq_StepAct16Panel() : StepUnitRow (1)
{
    for (int i = 0; i < numSteps; ++i)
        units[i].stepIndex = i;
}

void M5816Seq_StepAct16Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (int i = 0; i < numSteps; ++i)
        units[i].attachParameters (state, i);
}

void M5816Seq_StepAct16Panel::shiftSteps (bool towardsHigher)
{
    const juce::ScopedLock sl (rowLock);
    // Reading and writing go through the units' hidden controls, so the shifted actions reach the
    // parameters as well.
    StepShift::shift<M5816StepAction::State> (towardsHigher,
                                              [this] (int i) { return units[i].readState(); },
                                              [this] (int i, const M5816StepAction::State& s) { units[i].writeState (s); });
}
