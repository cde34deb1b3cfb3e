#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// A call made once after a delay and cancelled when its owner goes. Unlike
// Timer::callAfterDelay, nothing of it outlives the owner: an editor closed before
// the delay is up leaves no pending call behind.
class OneShotDelay : private juce::Timer
{
public:
    OneShotDelay() = default;
    ~OneShotDelay() override { stopTimer(); }

    void start (int milliseconds, std::function<void()> callback)
    {
        call = std::move (callback);
        startTimer (milliseconds);
    }

private:
    void timerCallback() override
    {
        stopTimer();
        if (call != nullptr)
            call();
    }

    std::function<void()> call;

    JUCE_DECLARE_NON_COPYABLE (OneShotDelay)
};
