#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The divide and repeat state of one step (Step16 and M5816). Divide (mode 1)
// splits the step's time into several notes, counted down in samples from block to
// block; repeat (mode 2) plays the held step on several consecutive clock steps.
// One mark per note still to come says whether it sounds and whether it is tied
// into the next one. Fixed storage: at most four notes per step.
struct StepRepeatState
{
    static constexpr int maximumMarks = 4;

    struct Mark
    {
        uint8_t play = 1;
        uint8_t tie = 0;
    };

    int32_t mode = 0;
    int32_t countdown = 0;
    int32_t subStepLength = 0;
    int32_t heldStep = -1;
    double lengthFactor = 1.0;
    int32_t markCount = 0;

    // Back to idle; markCount keeps the count of the last divide or repeat.
    void clear() noexcept;

    bool hasMarks() const noexcept { return numMarks > 0; }
    int remainingMarks() const noexcept { return numMarks; }
    const Mark& mark (int i) const noexcept { return marks[(std::size_t) (head + i)]; }

    // Sets the marks of a new divide or repeat (count is held to 1..4).
    void setMarks (const Mark* newMarks, int count) noexcept;
    void setPlainMarks (int count) noexcept;
    void popMark() noexcept;

    // The held step while the front mark plays (the mark stays for the note);
    // otherwise the mark is removed and -1 returned.
    int nextRepeatedStep() noexcept;

    // With marks: play := the front mark's play byte; a silent front mark is removed.
    void takePlayMark (bool& play) noexcept;

    // The length of the note of the front mark, which it removes. With more than one
    // mark legato survives only when no later mark plays and every mark but the last
    // is tied. Tied marks at the front add their whole note lengths. Returns 0
    // without marks.
    int32_t repeatNoteLength (double samplesPerTick, double ticksPerStep, double gate, bool& legato) noexcept;

private:
    std::array<Mark, maximumMarks> marks {};
    int head = 0, numMarks = 0;
};
