#pragma once

#include <atomic>
#include <cstdint>

// One snapshot of the Hexa pattern: seven cells (a centre and a ring of six) with
// their pitches, the weights of the walk's moves from a ring cell and from the
// centre, the octave weights and the trigger, slur and accent probabilities, each
// with its modulation slots. Depths are kept shaped (as the engine reads them) and
// plain (as the user set them).
struct HexaSeqSnapshot
{
    static constexpr int numCells = 7;
    static constexpr int numStepActions = 5;
    static constexpr int numOctaves = 5;
    static constexpr int numSlots = 2;

    explicit HexaSeqSnapshot (int32_t snapshotIndex = 0);
    HexaSeqSnapshot (const HexaSeqSnapshot&) = delete;

    // Copies every field but the index; copying onto itself does nothing.
    HexaSeqSnapshot& operator= (const HexaSeqSnapshot& source) noexcept;

    // Pitches, weights and every modulation slot back to their reset values; the
    // probabilities and their flags stay.
    void resetPattern() noexcept;

    void updatePitchFlag (int cell) noexcept;
    void updateStepActionFlags() noexcept;
    void updateCenterFlags() noexcept;
    void updateOctaveFlags() noexcept;
    void updateProbabilityFlags() noexcept;
    void updateAllFlags() noexcept;

    const int32_t index;

    std::atomic<float> pitch[numCells];
    std::atomic<float> pitchModDepth[numCells][numSlots];
    std::atomic<int32_t> pitchModSource[numCells][numSlots];
    std::atomic<bool> pitchModActive[numCells];

    std::atomic<float> stepAction[numStepActions];
    std::atomic<float> stepActionModDepth[numStepActions];
    std::atomic<int32_t> stepActionModSource[numStepActions];
    std::atomic<bool> stepActionModActive[numStepActions];

    std::atomic<float> centerStepAction[numCells];
    std::atomic<float> centerStepActionModDepth[numCells];
    std::atomic<int32_t> centerStepActionModSource[numCells];
    std::atomic<bool> centerStepActionModActive[numCells];

    std::atomic<float> stepOctave[numOctaves];
    std::atomic<float> stepOctaveModDepth[numOctaves];
    std::atomic<int32_t> stepOctaveModSource[numOctaves];
    std::atomic<bool> stepOctaveModActive[numOctaves];

    std::atomic<double> triggerProbability { 1.0 };
    std::atomic<double> triggerProbabilityModDepth[numSlots];
    std::atomic<int32_t> triggerProbabilityModSource[numSlots];
    std::atomic<bool> triggerProbabilityModActive { false };

    std::atomic<float> slurProbability { 0.0f };
    std::atomic<float> slurProbabilityModDepth[numSlots];
    std::atomic<int32_t> slurProbabilityModSource[numSlots];
    std::atomic<bool> slurProbabilityModActive { false };

    std::atomic<float> accentProbability { 0.0f };
    std::atomic<float> accentProbabilityModDepth[numSlots];
    std::atomic<int32_t> accentProbabilityModSource[numSlots];
    std::atomic<bool> accentProbabilityModActive { false };

    std::atomic<bool> stepActionAnyModActive { false };
    std::atomic<bool> centerStepActionAnyModActive { false };
    std::atomic<bool> stepOctaveAnyModActive { false };

    // The depths as the user set them, before the response curve.
    std::atomic<float> pitchModDepthPlain[numCells][numSlots];
    std::atomic<float> stepActionModDepthPlain[numStepActions];
    std::atomic<float> centerStepActionModDepthPlain[numCells];
    std::atomic<float> stepOctaveModDepthPlain[numOctaves];
    std::atomic<float> triggerProbabilityModDepthPlain[numSlots];
    std::atomic<float> slurProbabilityModDepthPlain[numSlots];
    std::atomic<float> accentProbabilityModDepthPlain[numSlots];
};
