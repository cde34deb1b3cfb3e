#include "gui/seq/SeqStepPanelBase.h"

SeqStepPanelBase::SeqStepPanelBase (const RowTable& rows) : stripRows (rows) {}

void SeqStepPanelBase::setStepLocked (int stepIndex, bool locked)
{
    const juce::ScopedLock sl (stepLock);

    if (juce::isPositiveAndBelow (stepIndex, (int) stepLockFlags.size()))
        stepLockFlags[(size_t) stepIndex] = locked;
}

bool SeqStepPanelBase::isStepLocked (int stepIndex) const
{
    const juce::ScopedLock sl (stepLock);
    return juce::isPositiveAndBelow (stepIndex, (int) stepLockFlags.size()) && stepLockFlags[(size_t) stepIndex];
}

void SeqStepPanelBase::randomiseRow (int rowIndex, bool initialise, double spread)
{
    if (parameterState == nullptr || ! juce::isPositiveAndBelow (rowIndex, numStripRows))
        return;

    const juce::ScopedLock sl (stepLock);
    StepRowRandomiser::apply (*parameterState, stripRows[(size_t) rowIndex], stepLockFlags, initialise, spread, stepRandom);
}
