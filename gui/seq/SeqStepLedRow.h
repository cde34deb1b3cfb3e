#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"

// The numbered LED cells above sixteen step columns; the cell of the step the engine
// plays lights up. The row follows the step display value that the processor publishes
// on the message thread. Numbers and beat outlines are drawn once per layout into a
// background image; a step change copies it and fills one cell.
class SeqStepLedRow : public KwVarnolt2_GuiBase
{
public:
    // Opaque rows paint only themselves; a row drawn behind its panel's other rows is not
    // clipped to its bounds instead.
    enum class Placement { opaque, behindRows };

    SeqStepLedRow (const juce::Value& stepDisplayValue, Placement);
    ~SeqStepLedRow() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;
    void valueChanged (juce::Value&) override;

    void layoutLeds();
    void renderBackground();
    // Lights cell s on a copy of the background; an index outside the cells lights nothing.
    void renderStep (int s);
    // The step display value as an integer: text that is no number reads as 0.
    int readStep() const;

    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Array<juce::Rectangle<int>> ledRects;
    juce::Value stepValue;
    juce::Colour ledOutlineColour { 0xff202020 };
    juce::Image displayImage;
    juce::Image backgroundImage;
    juce::CriticalSection imageLock;

private:
    // The cells sit at their column positions; the images start at the first cell.
    int firstCellX() const;
    void showCurrentStep();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqStepLedRow)
};
