#pragma once

#include <cstdint>

// The cadence of the controller effects: one evaluation about every 11 ms, at most
// one per block, at the sample where the countdown ran out.
class ControllerSendClock
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept { samplesToNextSend = 0; }

    // Counts the block down. Returns the sample of an evaluation due in this block,
    // or -1 when none is due.
    int32_t advance (int32_t numSamples) noexcept;

    int32_t sendInterval = 1100;
    int32_t samplesToNextSend = 0;
};

// The data byte of a controller value 0..1: rounded, halves away from zero.
int controllerByte (float value) noexcept;
