#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <optional>

// Keeps a panel's marker on the step the engine plays, as the processor publishes it on the
// message thread. Every published step is handed on at once, also while the panel is hidden
// (a page in a back tab, an editor still opening); and a panel that has drawn afresh what
// its marker sits on (a new layout, new rings) asks for the current step again, so that a
// step heard before, or a transport that has since stopped, is still marked.
class PlayedStepFollower : private juce::Value::Listener
{
public:
    PlayedStepFollower (const juce::Value& stepDisplayValue, std::function<void (int step)> showStep);
    ~PlayedStepFollower() override;

    // The step last published, the value read as a decimal integer (text without digits
    // reads as 0); nothing before the processor has published one.
    std::optional<int> currentStep() const;

    // Hands the current step to the panel again, when there is one.
    void showCurrentStep();

private:
    void valueChanged (juce::Value&) override;

    juce::Value stepValue;
    const std::function<void (int)> showStep;

    JUCE_DECLARE_NON_COPYABLE (PlayedStepFollower)
};
