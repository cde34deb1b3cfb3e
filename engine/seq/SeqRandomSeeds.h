#pragma once

#include <juce_core/juce_core.h>

// The one place the sequencer engines take their random seeds from. Seeds come
// from a lock-free generator that is itself seeded once from the system at start-up,
// so reseeding on the audio thread never asks the operating system. A test fixes
// the start value to make every engine's pattern reproducible.
class SeqRandomSeeds
{
public:
    // A fresh seed for a juce::Random. Lock-free; safe on the audio thread.
    static juce::int64 next() noexcept;

    // From now on seeds follow a fixed sequence that starts from this value.
    static void setFixedStart (juce::uint64 start) noexcept;
};
