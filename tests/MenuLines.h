#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A menu as one line per item: "text id" ("[x] " in front when ticked, "(off) "
// when disabled), "--" for a separator, and a sub-menu's items indented under
// "text >".
inline juce::StringArray describe (const juce::PopupMenu& menu, const juce::String& indent = {})
{
    juce::StringArray lines;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            lines.add (indent + "--");
        else if (item.subMenu != nullptr)
        {
            lines.add (indent + item.text + " >");
            lines.addArray (describe (*item.subMenu, indent + "  "));
        }
        else
            lines.add (indent + (item.isTicked ? "[x] " : "") + (item.isEnabled ? "" : "(off) ") + item.text + " "
                       + juce::String (item.itemID));
    }
    return lines;
}
