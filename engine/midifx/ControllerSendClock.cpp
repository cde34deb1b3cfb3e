#include "engine/midifx/ControllerSendClock.h"

#include <juce_core/juce_core.h>

#include <cmath>

void ControllerSendClock::prepare (double sampleRate) noexcept
{
    sendInterval = juce::jmax (1, (int32_t) (sampleRate * 0.011));
}

int32_t ControllerSendClock::advance (int32_t numSamples) noexcept
{
    samplesToNextSend -= numSamples;
    if (samplesToNextSend > 0)
        return -1;

    // Blocks longer than the interval would let the countdown fall without end; held
    // at minus one block it still puts the evaluation on the block's first sample.
    samplesToNextSend = juce::jmax (samplesToNextSend, -numSamples);

    const int32_t position = juce::jlimit (0, juce::jmax (0, numSamples - 1), numSamples + samplesToNextSend);
    samplesToNextSend += sendInterval;
    return position;
}

int controllerByte (float value) noexcept
{
    if (! std::isfinite (value))
        return 0;
    return (int) juce::jlimit (0.0f, 127.0f, std::round (value * 127.0f));
}
