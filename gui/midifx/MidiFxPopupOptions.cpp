/*
 * Sizes popup menus from the editor's width and shows them asynchronously from a button.
 */
#include "gui/midifx/MidiFxPopupOptions.h"

#include "gui/kit/KwEditorBase.h"

juce::PopupMenu::Options MidiFxPopupOptions::forEditor (juce::Component& editor, juce::Component& target) const
{
    const float width = (float) editor.getWidth();

    return juce::PopupMenu::Options()
        .withTargetComponent (&target)
        .withParentComponent (&editor)
        .withMinimumWidth (juce::jmax (minimumWidth, (int) (width * widthShare)))
        .withStandardItemHeight (juce::jmax (minimumItemHeight, (int) (width * itemHeightShare)))
        .withMaximumNumColumns (16);
}

void MidiFxPopupOptions::showFromButton (juce::PopupMenu menu, juce::Button& button, std::function<void (int)> handle) const
{
    auto* editor = button.findParentComponentOfClass<KwEditorBase>();
    if (editor == nullptr || editor->getWidth() < 1 || editor->getHeight() < 1)
        return;

    // The SafePointer lets the callback notice that the button was deleted while the menu was
    // open.
    juce::Component::SafePointer<juce::Button> safeButton (&button);
    menu.showMenuAsync (forEditor (*editor, button), [safeButton, handle] (int result)
    {
        if (safeButton == nullptr)
            return;

        safeButton->setState (juce::Button::buttonNormal);
        // A result of 0 means the menu was dismissed without a choice, so handle is not called.
        if (result > 0 && handle != nullptr)
            handle (result);
    });
}
