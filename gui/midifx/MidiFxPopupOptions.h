#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// How the effects panels show their popup menus: pointing at a control, inside the
// editor, sized from the editor's width, at most 16 columns.
struct MidiFxPopupOptions
{
    float widthShare = 0.05f;
    int minimumWidth = 0;
    float itemHeightShare = 0.023f;
    int minimumItemHeight = 0;

    juce::PopupMenu::Options forEditor (juce::Component& editor, juce::Component& target) const;

    // Shows the menu at a button inside the editor (nothing without an editor of
    // some size); once it closes the button looks unpressed again and a chosen
    // item goes to `handle`, unless the button has gone meanwhile.
    void showFromButton (juce::PopupMenu menu, juce::Button& button, std::function<void (int)> handle) const;
};
