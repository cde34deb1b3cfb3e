/*
 * Lock row of the step-LFO page, built on the shared step row with the lock look and the
 * "steplock" form that writes booleans with default 0. It sends its sixteen lock flags to the
 * enclosing page through one timer, so a burst of changes reaches the page as a single call.
 */
#include "gui/kit/KwSharedLook.h"
#include "gui/kit/KwButtonColours.h"
#include "gui/mod/KwStepLfo_LockButtonPanel.h"
#include "gui/mod/KwMod_StepLfoPanel.h"

KwStepLfo_LockButtonPanel::KwStepLfo_LockButtonPanel()
    : KwStepLfo_StepButtonRow (KwSharedLook::acquire<KwMod2_CLAF_StepLockButton>(),
                               { "steplock", "lock_step", 0, true },
                               "Step Lock: With this turned on, that step will ignore any waveform change or randomize action")
{
    resetStateTree();
    applyAccentColour();
}

KwStepLfo_LockButtonPanel::~KwStepLfo_LockButtonPanel()
{
    // Stopping the timer here means no pending callback can run once the row is gone.
    stopTimer (lockTimer);
}

void KwStepLfo_LockButtonPanel::applyAccentColour()
{
    const auto dark = (*palette)[KwColourPalette::modulatorPanelFill];

    for (auto& button : stepButtons)
        KwButtonColours { accentColour.darker (0.1f), dark, accentColour.withAlpha ((juce::uint8) 0x61), dark }.applyTo (button);
}

void KwStepLfo_LockButtonPanel::stepChanged()
{
    // Each change restarts the timer, so the handover runs lockDelayMs after the last change.
    startTimer (lockTimer, lockDelayMs);
}

void KwStepLfo_LockButtonPanel::timerCallback (int timerId)
{
    if (timerId != lockTimer)
        return;

    // The timer is one-shot: it stays stopped until the next step change.
    stopTimer (lockTimer);

    // Outside a step-LFO page, nothing is sent.
    if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
    {
        std::array<bool, numSteps> locks {};
        for (int i = 0; i < numSteps; ++i)
            locks[(size_t) i] = getStep (i);

        page->setLockFlags (locks);
    }
}
