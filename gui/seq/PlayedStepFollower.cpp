/*
 * Passes the step published in a shared value on to a panel's callback: each change of the value
 * calls it, and showCurrentStep calls it again on request. While the value is still void, nothing
 * is passed.
 */
#include "gui/seq/PlayedStepFollower.h"

PlayedStepFollower::PlayedStepFollower (const juce::Value& stepDisplayValue, std::function<void (int)> show)
    : showStep (std::move (show))
{
    stepValue.referTo (stepDisplayValue);
    stepValue.addListener (this);
}

PlayedStepFollower::~PlayedStepFollower()
{
    stepValue.removeListener (this);
}

std::optional<int> PlayedStepFollower::currentStep() const
{
    if (stepValue.getValue().isVoid())
        return std::nullopt;

    return stepValue.toString().getIntValue();
}

void PlayedStepFollower::showCurrentStep()
{
    if (const auto step = currentStep())
        showStep (*step);
}

void PlayedStepFollower::valueChanged (juce::Value&)
{
    showCurrentStep();
}
