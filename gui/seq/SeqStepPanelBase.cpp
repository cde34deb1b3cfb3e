/*
 * Holds what the step panels share: a reference to the strip's row table, per-step lock flags
 * guarded by stepLock, and the random source handed to the randomiser. layoutFrame must run before
 * columnRects, stripArea and ledArea hold anything.
 */
#include "gui/seq/SeqStepPanelBase.h"

// stripRows is stored as a reference, so the table must outlive the panel.
SeqStepPanelBase::SeqStepPanelBase (const RowTable& rows) : stripRows (rows) {}

void SeqStepPanelBase::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void SeqStepPanelBase::updateColourModeOf (std::initializer_list<KwVarnolt2_GuiBase*> children)
{
    for (auto* child : children)
    {
        // The mode is copied first because each child's updateColourMode reads its own colourMode.
        child->colourMode = colourMode;
        child->updateColourMode();
    }

    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    repaint();
}

juce::Rectangle<int> SeqStepPanelBase::layoutFrame (float ledShare)
{
    auto frame = StepColumnLayout::panelFrame (getWidth(), getHeight(), ledShare);
    columnRects = frame.columns;
    stripArea = frame.strip;
    ledArea = frame.leds;
    return frame.rest;
}

void SeqStepPanelBase::setStepLocked (int stepIndex, bool locked)
{
    const juce::ScopedLock sl (stepLock);

    // An out-of-range index such as 16 or -1 is dropped without effect.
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
    // The early return happens before the lock is taken.
    if (parameterState == nullptr || ! juce::isPositiveAndBelow (rowIndex, (int) stripRows.size()))
        return;

    // The lock is held for the whole row, so lock buttons cannot change flags while its parameters
    // are being randomised.
    const juce::ScopedLock sl (stepLock);

    for (const auto& row : stripRows[(size_t) rowIndex])
        StepRowRandomiser::apply (*parameterState, row, stepLockFlags, initialise, spread, stepRandom);
}
