#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

// The editor's two popup menus: the main menu behind "Menu" and the preset menu
// behind the preset name, which lists the archives of the preset folder as a
// tree of sub-menus. Building a menu and acting on its result are kept apart:
// the menus are shown asynchronously and hand a chosen ID to a callback. The
// handler also keeps the list of preset files that the preset menu's IDs index,
// and the addresses of the maker's pages.
class KwMainMenuHandler
{
public:
    KwMainMenuHandler();
    virtual ~KwMainMenuHandler();

    // The maker's pages; these are the only places the addresses are written.
    static constexpr const char* homePageAddress = "https://www.corvalen.com/";
    static constexpr const char* manualPageAddress = "https://www.corvalen.com/manuals/kw-varnolt2-free/";
    static constexpr const char* contactPageAddress = "https://www.corvalen.com/contact/";

    // The address of a link command ("Visit Corvalen", "Go to Manual Page",
    // "Bug Report"), or an empty text for any other ID.
    static juce::String getLinkAddress (int commandId);
    // Opens a link command's page in the default browser.
    static bool openLink (int commandId);

    // The text of the "About" notice.
    static juce::String getAboutText();

    juce::PopupMenu createMainMenu() const;

    // Shows the main menu at the button. A chosen item's ID goes to `onChosen`;
    // a dismissed menu runs nothing. Either way the button is released afterwards.
    void showMainMenu (juce::Rectangle<int> editorBounds, juce::Button& targetButton, juce::Component& editor,
                       std::function<void (int)> onChosen);

    // Empties the preset file list and rebuilds it, with the menu, from the folder.
    juce::PopupMenu createPresetMenu (const juce::String& presetFolder, const juce::String& currentPresetPath);

    // Shows the preset menu at the button, as showMainMenu does; the result is
    // also kept in lastPresetMenuResult. With an empty folder text nothing is
    // shown and false is returned.
    bool showPresetMenu (juce::Rectangle<int> editorBounds, juce::Button& targetButton,
                         const juce::String& presetFolder, const juce::String& currentPresetPath,
                         juce::Component& editor, std::function<void (int)> onChosen);

    // The file of a preset-menu item and its full path, when the ID is one of the
    // listed files and that file still exists; else an empty file and path.
    std::pair<juce::File, juce::String> getPresetFileForItem (int id) const;

    // The preset-menu ID of the archive after (or before) the current one, with
    // wrap-around, after rebuilding the list from the folder: the first (or last)
    // without a current path, 1 when the current path is not listed, 0 when the
    // folder holds no archive.
    int getAdjacentPresetItem (bool next, const juce::String& currentPresetPath, const juce::String& presetFolder);

    // What happens when a shown menu closes with `result` (0 when dismissed):
    // the button is released and the editor repainted, if both still exist, and
    // a chosen ID reaches `onChosen` while the editor does.
    static void finishMenu (int result, juce::Component::SafePointer<juce::Button> button,
                            juce::Component::SafePointer<juce::Component> editor,
                            const std::function<void (int)>& onChosen);

    juce::Array<juce::File> presetFiles;
    int lastPresetMenuResult = 0;
    const juce::String presetWildcard { "*.zip" };
    bool currentPresetFound = false;

private:
    static juce::PopupMenu::Options menuOptions (juce::Rectangle<int> editorBounds, juce::Button& targetButton,
                                                 juce::Component& editor, int maximumColumns);

    JUCE_DECLARE_NON_COPYABLE (KwMainMenuHandler)
};
