#pragma once

#include <atomic>
#include <cstdint>

// What the sequencer reads of the MIDI trigger's settings: the switch and the mode
// (0 toggle, 1 gate, 2 trigger steps). It points at the atomics of the processor's
// trigger record; unset pointers read as "trigger off".
struct TriggerSettings
{
    const std::atomic<bool>* on = nullptr;
    const std::atomic<int32_t>* mode = nullptr;

    bool isOn() const noexcept { return on != nullptr && on->load(); }
    int getMode() const noexcept { return mode != nullptr ? (int) mode->load() : 0; }

    // -1 while the trigger is off, else the mode.
    int activeMode() const noexcept { return isOn() ? getMode() : -1; }
};
