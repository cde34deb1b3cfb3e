#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A shape button of the step LFO's wave selector. Dragging it hands the shape to the
// drop target as "steplfo" followed by its index; the drag runs in the enclosing drag
// container. Releasing the drag counts as a click, so the dragged shape is selected too.
class WaveSelButton : public juce::TextButton
{
public:
    explicit WaveSelButton (int shapeIndex) : index (shapeIndex) {}

    static juce::String dragDescription (int shapeIndex) { return "steplfo" + juce::String (shapeIndex); }

    void mouseDrag (const juce::MouseEvent&) override;

    const int index;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveSelButton)
};
