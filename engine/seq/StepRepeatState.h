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

    // Starts a divide (mode 1) or repeat (mode 2) of count notes (held to 2..4) of
    // the step starting at position in a block of numSamples. A mark that follows a
    // tied mark does not start a note of its own: the tied note carries on through it.
    void setup (int32_t newMode, int count, int32_t step, int32_t position, int32_t numSamples,
                double samplesPerTick, double ticksPerStep, const Mark* newMarks) noexcept;

    // Between clock steps: counts a running divide down by one block. Returns true
    // when its next note falls into this block and plays; position then receives
    // where (at most the block's last sample).
    bool nextDividedNote (int32_t numSamples, int32_t& position) noexcept;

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
