#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"

// A row of step toggle buttons that does all hit testing itself (its buttons ignore
// the mouse): a press toggles the button under the pointer, and dragging across the
// row gives every button entered the state of that press. While dragging only the
// pointer's column counts (the hit test runs on the line `dragRowY`), so a drag above
// or below the row keeps painting. Disabled buttons take no part: a press or a drag
// never toggles a step its owner has switched off.
class StepToggleRow : public KwVarnolt2_GuiBase
{
public:
    // The first button, in step order, whose bounds hold the point; nullptr if none.
    juce::TextButton* findButtonAt (juce::Point<int> position) const;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    juce::TextButton* hoverButton = nullptr;
    bool paintState = false;
    // Only a press on a button starts painting: a drag from between two buttons would
    // otherwise paint with whatever state an earlier press left.
    bool dragPaints = false;
    int dragRowY = 0;

protected:
    // The derived row registers its buttons in step order from its constructor.
    void addToggleButton (juce::TextButton& button) { toggleButtons.add (&button); }

private:
    // The enabled button at the point: the only kind the mouse may change.
    juce::TextButton* usableButtonAt (juce::Point<int> position) const;
    static void setVisualState (juce::Button*, juce::Button::ButtonState);

    juce::Array<juce::TextButton*> toggleButtons;
};
