#pragma once

#include <atomic>
#include <cstdint>

// One snapshot of the Dark pattern: two rows of eight steps, each with a pitch knob
// (two modulation slots), a trigger state (0 on, 1 off, 2 skip) and a flow state
// (0 continue, 1 jump, 2 stop), plus the summary of where the jumps and the stop are.
struct DarkSeqSnapshot
{
    static constexpr int numSteps = 16;
    static constexpr int numSlots = 2;

    enum Trigger { triggerOn = 0, triggerOff = 1, triggerSkip = 2 };
    enum Flow { flowContinue = 0, flowJump = 1, flowStop = 2 };

    explicit DarkSeqSnapshot (int32_t snapshotIndex = 0);
    DarkSeqSnapshot (const DarkSeqSnapshot&) = delete;

    DarkSeqSnapshot& operator= (const DarkSeqSnapshot& source) noexcept;
    void resetToDefaults() noexcept;
    void updatePitchFlag (int step) noexcept;

    // Derives numJumps, firstJump, lastJump and stopPosition from the flow states.
    // The summary is never taken from outside: it always follows the steps.
    void updateJumpSummary() noexcept;

    const int32_t index;

    std::atomic<float> pitch[numSteps];
    std::atomic<double> pitchModDepth[numSteps][numSlots];
    std::atomic<int32_t> pitchModSource[numSteps][numSlots];
    std::atomic<bool> pitchModActive[numSteps];
    std::atomic<int32_t> buttonA[numSteps];
    std::atomic<int32_t> buttonB[numSteps];

    std::atomic<int32_t> numJumps { 0 };
    std::atomic<int32_t> firstJump { -1 };
    std::atomic<int32_t> lastJump { -1 };
    std::atomic<int32_t> stopPosition { -1 };
};
