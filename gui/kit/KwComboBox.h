#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A combo box whose list opens inside the editor window, sized from the editor's width,
// spread over several columns when long, and showing a greyed "----" when empty.
class KwComboBox : public juce::ComboBox
{
public:
    explicit KwComboBox (const juce::String& name = {});

    void showPopup() override;

    // The list as it is shown: ticks set to the selected item, or the placeholder when
    // there is nothing to choose. The box's own item list is left as it is.
    juce::PopupMenu buildPopupMenu();

    static int countChoices (const juce::PopupMenu& menu);
    static int minimumColumnsFor (int numChoices);
    juce::PopupMenu::Options popupOptions (juce::Component& editor, int numChoices);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwComboBox)
};
