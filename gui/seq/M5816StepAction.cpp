/*
 * Holds the count menu's texts and sub-step counts, and turns one step's sub-step rectangles into
 * drawn boxes. groupSubSteps merges tied runs into single boxes, and drawBoxes fills the boxes
 * that are on and strokes the rest.
 */
#include "gui/seq/M5816StepAction.h"

const juce::StringArray& M5816StepAction::countItemTexts()
{
    static const juce::StringArray texts { "/4", "/3", "/2", "x1", "x2", "x3", "x4" };
    return texts;
}

int M5816StepAction::countForId (int itemId) noexcept
{
    // Indexed by the item ID itself: entry 0 stands for "nothing selected".
    static constexpr int counts[numCountItems + 1] = { 4, 4, 3, 2, 1, 2, 3, 4 };
    // ID 3 ("/2") gives 2 and ID 7 gives 4, while 0 or 9 fall to entry 0, which is 4.
    return counts[juce::isPositiveAndNotGreaterThan (itemId, numCountItems) ? itemId : 0];
}

juce::String M5816StepAction::countText (int itemId)
{
    const int id = juce::jlimit (1, numCountItems, itemId);
    // IDs 1 to 3 read as divisions and 4 to 7 as multiples: ID 2 gives "Count /3", ID 5 gives
    // "Count x2".
    return juce::String ("Count ") + (id <= 3 ? "/" : "x") + juce::String (countForId (id));
}

std::vector<M5816StepAction::Box> M5816StepAction::groupSubSteps (const juce::Array<juce::Rectangle<double>>& subSteps,
                                                                const std::array<bool, maxSubSteps>& on,
                                                                const std::array<bool, maxSubSteps - 1>& tied)
{
    std::vector<Box> boxes;
    // Rectangles past the fourth are ignored; with none the loop adds nothing and the result is
    // empty.
    const int count = juce::jmin (subSteps.size(), maxSubSteps);

    if (count == 1)
    {
        boxes.push_back ({ subSteps.getReference (0), true });
        return boxes;
    }

    for (int first = 0; first < count;)
    {
        int last = first;

        // For count 4 with ties {true, false, true}, the first run covers sub-steps 0 and 1 and
        // the second covers 2 and 3, giving two boxes.
        while (last < count - 1 && tied[(size_t) last])
            ++last;

        const auto& a = subSteps.getReference (first);
        const auto& b = subSteps.getReference (last);
        // The merged box runs from the first sub-step's left edge to the last one's right edge, at
        // the first one's height.
        boxes.push_back ({ { a.getX(), a.getY(), juce::jmax (0.0, b.getRight() - a.getX()), a.getHeight() },
                           on[(size_t) first] });
        first = last + 1;
    }

    return boxes;
}

void M5816StepAction::drawBoxes (juce::Graphics& g, const std::vector<Box>& boxes, juce::Colour colour)
{
    juce::Path onPath, offPath;

    for (const auto& box : boxes)
        (box.on ? onPath : offPath).addRectangle (box.area.toFloat());

    g.setColour (colour);
    g.strokePath (offPath, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    g.fillPath (onPath);
}
