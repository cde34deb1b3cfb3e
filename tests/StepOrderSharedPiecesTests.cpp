// The pieces the step engines share: the direction picker in the form the M5816
// engine calls it, and the tie and legato rules of the repeat state.
#include "engine/seq/StepDirectionPicker.h"
#include "engine/seq/StepRepeatState.h"

#include <gtest/gtest.h>

TEST (StepDirectionPicker, MissedDrawsCanStandAndFailTheWindowInstead)
{
    StepDirectionPicker picker;
    juce::Random random (7);

    // Random direction, window 3..4: every pick lies in it or asks for a retry.
    for (int i = 0; i < 100; ++i)
    {
        const auto pick = picker.pick (4, 3, 2, random, 128, false);
        EXPECT_FALSE (pick.noStep);
        EXPECT_TRUE (pick.retry || pick.step == 3 || pick.step == 4) << pick.step;
        picker.consume (4);
    }

    EXPECT_TRUE (StepDirectionPicker::inWindow (1, 15, 3));
    EXPECT_FALSE (StepDirectionPicker::inWindow (2, 15, 3));
    EXPECT_TRUE (StepDirectionPicker::inWindow (9, 4, 16));
}

TEST (StepRepeatState, TiesAddWholeNotesAndLegatoNeedsTiesUpToTheLast)
{
    using Mark = StepRepeatState::Mark;
    struct Case { std::vector<Mark> marks; bool legatoIn; int length; bool legatoOut; };
    // One note is 10 x 12 = 120 samples; gate 0.5.
    const Case cases[] = {
        { { { 1, 0 } }, false, 60, false },
        { { { 1, 0 } }, true, 150, true },
        { { { 1, 1 }, { 0, 0 } }, true, 150 + 120, true },
        { { { 1, 1 }, { 1, 0 } }, true, 60 + 120, false },
        { { { 1, 0 }, { 0, 0 } }, true, 60, false },
        { { { 1, 1 }, { 0, 1 }, { 0, 0 } }, false, 60 + 240, false },
    };

    for (const auto& c : cases)
    {
        StepRepeatState state;
        state.setMarks (c.marks.data(), (int) c.marks.size());
        bool legato = c.legatoIn;
        EXPECT_EQ (state.repeatNoteLength (10.0, 12.0, 0.5, legato), c.length) << c.marks.size() << " marks";
        EXPECT_EQ (legato, c.legatoOut) << c.marks.size() << " marks";
        EXPECT_EQ (state.remainingMarks(), (int) c.marks.size() - 1);
    }

    // A silent front mark is dropped and stops the note; the held step is clamped.
    StepRepeatState state;
    const Mark marks[] = { { 0, 0 }, { 1, 0 } };
    state.setMarks (marks, 2);
    state.heldStep = 22;
    EXPECT_EQ (state.nextRepeatedStep(), -1);
    EXPECT_EQ (state.nextRepeatedStep(), 15);
    EXPECT_EQ (state.remainingMarks(), 1);

    state.clear();
    EXPECT_FALSE (state.hasMarks());
    EXPECT_EQ (state.heldStep, -1);
}
