#pragma once

#include <array>
#include <cstdint>

// A Euclidean rhythm: k pulses spread as evenly as possible over n steps
// (Bjorklund's algorithm), turned so that it starts with a pulse. Fixed storage of
// at most sixteen entries, so it can be built on the audio thread.
struct EuclidRhythm
{
    static constexpr int maximumSteps = 16;

    std::array<uint8_t, maximumSteps> entries {};   // 1 pulse, 0 rest
    int length = 0;

    // n is held to 1..16 and k to 1..n.
    static EuclidRhythm make (int n, int k) noexcept;

    // What a track's controls select, fractions truncated: the step count of a Steps value
    // (a count less one, 0..15), the pulse count of a Pulse value (likewise) for that many
    // steps, and the rotation of a Rotate value.
    static int stepsForValue (double stepsValue) noexcept;
    static int pulsesForValue (double pulsesValue, int steps) noexcept;
    static int rotationForValue (double rotationValue) noexcept;

    // Entry i of the pattern rotated right by rotation (the last entries move to the
    // front); a rotation of 0 or less leaves it as it is.
    bool isPulse (int i, int rotation) const noexcept;

    // The pattern rotated right as bits (bit i = entry i), for displays.
    uint32_t rotatedBits (int rotation) const noexcept;

    bool operator== (const EuclidRhythm& other) const noexcept { return length == other.length && entries == other.entries; }
};
