#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A macro button that is either momentary (on while held) or toggling (each press flips
// it). It handles the mouse itself; every change of its state goes out with a click
// notification, which its parameter attachment turns into the macro's value. A right
// click offers the two modes in a menu.
class MomentaryButton : public juce::TextButton
{
public:
    enum MenuItem
    {
        momentaryItem = 1,
        toggleItem = 2
    };

    explicit MomentaryButton (int buttonIndex);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    // The mode menu, the current mode ticked.
    static juce::PopupMenu buildModeMenu (bool momentary);
    // Applies a mode-menu result and stores the mode; a dismissed menu (0) changes nothing.
    void applyModeMenuResult (int result);

    // The press and release of the left button, apart from the mouse.
    void press();
    void release();

    const int buttonIndex;
    bool isMomentary = false;

private:
    void showModeMenu();
    void setStateWithClick (bool on);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MomentaryButton)
};
