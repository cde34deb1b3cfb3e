#pragma once

#include <atomic>
#include <cstdint>

// One snapshot of the Acid pattern: sixteen steps, each with pitch, octave, accent,
// slide and on switch (two modulation slots each) and a probability.
struct AcidSeqSnapshot
{
    static constexpr int numSteps = 16;
    static constexpr int numSlots = 2;

    // A per-step control with two modulation slots per step.
    struct StepGroup
    {
        std::atomic<float> modDepth[numSteps][numSlots];
        std::atomic<int32_t> modSource[numSteps][numSlots];
        std::atomic<bool> modActive[numSteps];

        void reset() noexcept;
        void copyFrom (const StepGroup& other) noexcept;
        void updateFlag (int step) noexcept;
    };

    explicit AcidSeqSnapshot (int32_t snapshotIndex = 0);
    AcidSeqSnapshot (const AcidSeqSnapshot&) = delete;

    // Copies every field but the index; copying onto itself does nothing.
    AcidSeqSnapshot& operator= (const AcidSeqSnapshot& source) noexcept;
    void resetToDefaults() noexcept;
    void updateAllFlags() noexcept;

    const int32_t index;

    std::atomic<float> pitch[numSteps];
    std::atomic<float> octave[numSteps];
    std::atomic<float> accent[numSteps];
    std::atomic<float> slide[numSteps];
    std::atomic<bool> on[numSteps];
    std::atomic<float> probability[numSteps];

    StepGroup pitchMod, octaveMod, accentMod, slideMod, onMod;
};
