/*
 * Builds and shows the editor's main and preset popup menus asynchronously and passes a chosen
 * item ID to the caller's callback. Both show paths wrap the button and the editor in
 * SafePointers, so finishMenu can release the button and skip the callback once the editor has
 * gone. The preset menu is rebuilt from disk on every show. presetFiles is refilled at the same
 * time, and its positions map one-to-one to the 1-based item IDs that getPresetFileForItem and
 * getAdjacentPresetItem read back.
 */
#include "gui/main/KwMainMenuHandler.h"

#include "gui/kit/DesktopOpener.h"
#include "gui/kit/PresetFolderMenu.h"
#include "gui/main/MainMenuCommand.h"

namespace
{
// Storage for 1000 files is reserved once; the clearQuick in createPresetMenu keeps it between
// rebuilds.
constexpr int reservedPresetFiles = 1000;
constexpr int mainMenuColumns = 16;
constexpr int presetMenuColumns = 8;
} // namespace

KwMainMenuHandler::KwMainMenuHandler()
{
    presetFiles.ensureStorageAllocated (reservedPresetFiles);
}

KwMainMenuHandler::~KwMainMenuHandler() = default;

juce::String KwMainMenuHandler::getLinkAddress (int commandId)
{
    switch (commandId)
    {
        case visitHomePageItemId: return homePageAddress;
        case manualPageItemId:    return manualPageAddress;
        case bugReportItemId:     return contactPageAddress;
        default:                  return {};
    }
}

bool KwMainMenuHandler::openLink (int commandId)
{
    const auto address = getLinkAddress (commandId);
    // An ID with no address returns false before the browser is asked.
    return address.isNotEmpty() && DesktopOpener::openWebPage (juce::URL (address));
}

juce::String KwMainMenuHandler::getAboutText()
{
    // JucePlugin_VersionString is the plugin version macro that JUCE generates from the build
    // settings.
    return juce::String ("KW-Varnolt2 free\n")
           + "version " + JucePlugin_VersionString + "\n"
           + "MIDI pattern generator by Corvalen";
}

juce::PopupMenu KwMainMenuHandler::createMainMenu() const
{
    juce::PopupMenu resize;
    // The resize items go up in 10% steps from 50%: the first ID reads "50%", the second "60%",
    // and so on up to lastResizeItemId.
    for (int id = firstResizeItemId; id <= lastResizeItemId; ++id)
        resize.addItem (id, juce::String (50 + 10 * (id - firstResizeItemId)) + "%");

    juce::PopupMenu menu;
    menu.addItem (initialiseAllItemId, "Initialize All Param Values");
    menu.addSeparator();
    menu.addItem (setPresetFolderItemId, "Set Preset Folder Location");
    menu.addItem (openPresetFolderItemId, "Open Preset Folder");
    menu.addSeparator();
    menu.addSubMenu ("Resize", resize);
    menu.addSeparator();
    menu.addItem (resetWindowSizeItemId, "Reset Window Size");
    menu.addSeparator();
    menu.addItem (visitHomePageItemId, "Visit Corvalen");
    menu.addItem (manualPageItemId, "Go to Manual Page");
    menu.addItem (bugReportItemId, "Bug Report");
    menu.addSeparator();
    menu.addItem (aboutItemId, "About");
    return menu;
}

juce::PopupMenu::Options KwMainMenuHandler::menuOptions (juce::Rectangle<int> editorBounds, juce::Button& targetButton,
                                                         juce::Component& editor, int maximumColumns)
{
    // Sizes follow the editor width: at 1140 pixels the menu is at least 228 wide, with items 27
    // high.
    const float width = (float) editorBounds.getWidth();
    return juce::PopupMenu::Options()
        .withMinimumWidth ((int) (width * 0.2f))
        .withStandardItemHeight ((int) (width * 0.024f))
        .withMaximumNumColumns (maximumColumns)
        .withTargetComponent (&targetButton)
        .withDeletionCheck (editor);
}

void KwMainMenuHandler::finishMenu (int result, juce::Component::SafePointer<juce::Button> button,
                                    juce::Component::SafePointer<juce::Component> editor,
                                    const std::function<void (int)>& onChosen)
{
    // The button is released even when the menu was dismissed or the editor is gone.
    if (button != nullptr)
        button->setState (juce::Button::buttonNormal);

    // Once the editor is gone, neither the callback nor the repaint runs.
    if (editor == nullptr)
        return;

    if (result > 0 && onChosen != nullptr)
        onChosen (result);

    if (editor != nullptr)
        editor->repaint();
}

void KwMainMenuHandler::showMainMenu (juce::Rectangle<int> editorBounds, juce::Button& targetButton,
                                      juce::Component& editor, std::function<void (int)> onChosen)
{
    // The SafePointers let the asynchronous callback tell whether the button and editor still
    // exist when the menu closes; onChosen is copied into the lambda.
    juce::Component::SafePointer<juce::Button> button (&targetButton);
    juce::Component::SafePointer<juce::Component> owner (&editor);

    createMainMenu().showMenuAsync (menuOptions (editorBounds, targetButton, editor, mainMenuColumns),
                                    [button, owner, onChosen] (int result)
                                    {
                                        finishMenu (result, button, owner, onChosen);
                                    });
}

juce::PopupMenu KwMainMenuHandler::createPresetMenu (const juce::String& presetFolder, const juce::String& currentPresetPath)
{
    // The list is emptied first, so if the folder text is rejected below, getPresetFileForItem
    // finds no item.
    presetFiles.clearQuick();
    currentPresetFound = false;

    // A folder text from the settings file that is no absolute path names no folder.
    if (! juce::File::isAbsolutePath (presetFolder))
        return {};

    return PresetFolderMenu::build (juce::File (presetFolder), presetWildcard, currentPresetPath,
                                    presetFiles, currentPresetFound);
}

bool KwMainMenuHandler::showPresetMenu (juce::Rectangle<int> editorBounds, juce::Button& targetButton,
                                        const juce::String& presetFolder, const juce::String& currentPresetPath,
                                        juce::Component& editor, std::function<void (int)> onChosen)
{
    // An empty folder text shows nothing and leaves the previous preset list in place.
    if (presetFolder.isEmpty())
        return false;

    juce::Component::SafePointer<juce::Button> button (&targetButton);
    juce::Component::SafePointer<juce::Component> owner (&editor);

    // The editor owns this handler: a result arriving after the editor is gone
    // touches nothing of it.
    createPresetMenu (presetFolder, currentPresetPath)
        .showMenuAsync (menuOptions (editorBounds, targetButton, editor, presetMenuColumns),
                        [this, button, owner, onChosen] (int result)
                        {
                            // The result is stored only while the editor, which owns this handler,
                            // still exists.
                            if (owner != nullptr)
                                lastPresetMenuResult = result;
                            finishMenu (result, button, owner, onChosen);
                        });
    return true;
}

std::pair<juce::File, juce::String> KwMainMenuHandler::getPresetFileForItem (int id) const
{
    // IDs are 1-based: ID 1 is presetFiles[0]. Zero, negative and out-of-range IDs, and a file
    // deleted since the menu was built, give an empty pair.
    if (id >= 1 && id <= presetFiles.size())
    {
        const auto& file = presetFiles.getReference (id - 1);
        if (file.existsAsFile())
            return { file, file.getFullPathName() };
    }

    return {};
}

int KwMainMenuHandler::getAdjacentPresetItem (bool next, const juce::String& currentPresetPath, const juce::String& presetFolder)
{
    // The menu is built only to refill presetFiles; the returned menu is discarded.
    createPresetMenu (presetFolder, currentPresetPath);
    // The +1 turns the list index into a menu ID, as getPresetFileForItem reads them.
    return PresetFolderMenu::adjacentIndex (presetFiles, currentPresetPath, next) + 1;
}
