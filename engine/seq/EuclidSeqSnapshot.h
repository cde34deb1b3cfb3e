#pragma once

#include "engine/SeqCtrlValue.h"

#include <atomic>
#include <cstdint>

// One Euclid rhythm track: whether it plays, the range of its pitch modulation,
// whether its pitch follows track 1, and eight modulatable controls.
struct EuclidTrack
{
    enum Control { steps, pulses, rotation, pitch, velocity, gate, accent, pitchShift, numControls };

    EuclidTrack() = default;
    EuclidTrack (const EuclidTrack&) = delete;

    void resetToDefaults (int trackIndex) noexcept;
    void copyFrom (const EuclidTrack& other) noexcept;
    void updateAllFlags() noexcept;

    // The defaults of tracks 1..4: steps - 1, pulses - 1, rotation and pitch.
    static float defaultValue (int trackIndex, Control control) noexcept;

    std::atomic<bool> on { true };
    std::atomic<float> pitchModRange { 0.0f };
    std::atomic<bool> relativePitch { false };
    SeqCtrlValue controls[numControls];
};

// One snapshot of the Euclid engine: four tracks.
struct EuclidSeqSnapshot
{
    static constexpr int numTracks = 4;

    explicit EuclidSeqSnapshot (int32_t snapshotIndex = 0);
    EuclidSeqSnapshot (const EuclidSeqSnapshot&) = delete;

    EuclidSeqSnapshot& operator= (const EuclidSeqSnapshot& source) noexcept;
    void resetToDefaults() noexcept;

    const int32_t index;
    EuclidTrack tracks[numTracks];
};
