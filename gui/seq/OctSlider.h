#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A step's octave offset -2..+2 as five side-by-side cells; a click on a cell picks its
// octave. There is no dragging; the mouse wheel keeps the slider's own behaviour.
class OctSlider : public juce::Slider
{
public:
    static constexpr int numCells = 5;

    OctSlider();

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}

    // The first cell holding the point, or -1.
    int findCellAt (juce::Point<float> position) const;
    // The cell of the current value: the offset's integer part, clamped to the cells.
    int selectedCell() const;

    juce::Array<juce::Rectangle<float>> cellRects;
    bool hovering = false;
    int hoverCell = -1;
    float cellInsets[numCells] {};

private:
    void updateHover (const juce::MouseEvent&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctSlider)
};
