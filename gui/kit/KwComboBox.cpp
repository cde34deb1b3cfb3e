#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwEditorBase.h"

KwComboBox::KwComboBox (const juce::String& name)
    : juce::ComboBox (name)
{
}

int KwComboBox::countChoices (const juce::PopupMenu& menu)
{
    int count = 0;

    for (juce::PopupMenu::MenuItemIterator it (menu, false); it.next();)
        if (! it.getItem().isSeparator)
            ++count;

    return count;
}

int KwComboBox::minimumColumnsFor (int numChoices)
{
    return numChoices < 9 ? 1 : (numChoices <= 16 ? 2 : 4);
}

juce::PopupMenu KwComboBox::buildPopupMenu()
{
    // A copy, so the placeholder never becomes an item of the box: kept there it would
    // answer to ID 1 ahead of a real item with that ID added later.
    juce::PopupMenu menu (*getRootMenu());

    if (countChoices (menu) > 0)
    {
        const int selectedId = getSelectedId();

        for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        {
            auto& item = it.getItem();

            if (item.itemID != 0)
                item.isTicked = (item.itemID == selectedId);
        }
    }
    else
    {
        menu.addItem (1, "----", false, false);
    }

    return menu;
}

juce::PopupMenu::Options KwComboBox::popupOptions (juce::Component& editor, int numChoices)
{
    const int w = editor.getWidth();

    return juce::PopupMenu::Options()
               .withTargetComponent (this)
               .withParentComponent (&editor)
               .withItemThatMustBeVisible (getSelectedId())
               .withMinimumWidth (juce::jmax ((int) (0.055 * w), 20))
               .withMaximumNumColumns (16)
               .withMinimumNumColumns (minimumColumnsFor (numChoices))
               .withStandardItemHeight (juce::jmax ((int) (0.023 * w), 12));
}

void KwComboBox::showPopup()
{
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    if (editor == nullptr)
    {
        // Nothing to open in; clear the box's "menu open" state so a later click can
        // still open it.
        hidePopup();
        return;
    }

    auto menu = buildPopupMenu();
    menu.setLookAndFeel (&getLookAndFeel());

    menu.showMenuAsync (popupOptions (*editor, countChoices (menu)),
                        [safeThis = juce::Component::SafePointer<KwComboBox> (this)] (int result)
                        {
                            if (auto* box = safeThis.getComponent())
                            {
                                box->hidePopup();

                                if (result != 0)
                                    box->setSelectedId (result);
                            }
                        });
}
