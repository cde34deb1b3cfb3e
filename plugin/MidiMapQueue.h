#pragma once

#include "engine/MidiMapEvent.h"

#include <juce_core/juce_core.h>

#include <array>

// Hands MIDI-map events from the audio thread (the one producer) to the message
// thread (the one consumer) without locks or allocation. When the message
// thread falls behind and the queue is full, new events are dropped: the audio
// side has already acted on them, only the parameter display misses them.
class MidiMapQueue
{
public:
    static constexpr int capacity = 1024;

    bool push (const MidiMapEvent& event) noexcept;
    bool pop (MidiMapEvent& event) noexcept;
    int getNumReady() const noexcept { return fifo.getNumReady(); }

private:
    juce::AbstractFifo fifo { capacity };
    std::array<MidiMapEvent, capacity> events {};
};
