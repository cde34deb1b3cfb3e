#pragma once

#include <juce_graphics/juce_graphics.h>
#include <array>
#include <vector>

// What the M5816 step action row and its editor share: the seven sub-step counts of the
// count menu, and how the sub-steps of one step are drawn as boxes.
namespace M5816StepAction
{
    constexpr int numCountItems = 7;     // item IDs 1..7: "/4" "/3" "/2" "x1" "x2" "x3" "x4"
    constexpr int maxSubSteps = 4;
    constexpr int x1CountId = 4;

    // The item texts of the count menu, by item ID - 1.
    const juce::StringArray& countItemTexts();

    // The sub-step count of a count item ID; an ID outside 1..7 (0: nothing selected)
    // counts as the first item.
    int countForId (int itemId) noexcept;

    // "Count /4" .. "Count x4"; an ID outside 1..7 reads as the first item.
    juce::String countText (int itemId);

    // One step's action as the pattern shift copies it.
    struct State
    {
        std::array<bool, maxSubSteps> subStepOn {};
        std::array<bool, maxSubSteps - 1> tiedToNext {};
        int countId = x1CountId;

        bool operator== (const State& o) const
        {
            return subStepOn == o.subStepOn && tiedToNext == o.tiedToNext && countId == o.countId;
        }
    };

    // One drawn box: the sub-steps from first to last merged, filled when on.
    struct Box
    {
        juce::Rectangle<double> area;
        bool on;
    };

    // The boxes of the sub-steps: a single sub-step is always drawn filled; otherwise a
    // sub-step tied to the next grows into one box with it (the first sub-step's state
    // decides), and a tie after the last sub-step changes nothing.
    std::vector<Box> groupSubSteps (const juce::Array<juce::Rectangle<double>>& subSteps,
                                    const std::array<bool, maxSubSteps>& on,
                                    const std::array<bool, maxSubSteps - 1>& tied);

    // Boxes that are on filled, the others outlined one pixel wide, all in one colour.
    void drawBoxes (juce::Graphics& g, const std::vector<Box>& boxes, juce::Colour colour);
}
