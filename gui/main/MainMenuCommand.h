#pragma once

// The command IDs that the main menu, the menu bar and the overwrite prompt
// deliver to the editor. Smaller non-negative IDs are preset-menu items.
enum MainMenuItemId
{
    savePresetItemId = 100000001,
    savePresetAsItemId = 100000002,
    initialiseAllItemId = 100000003,
    setPresetFolderItemId = 100000006,
    openPresetFolderItemId = 100000007,
    visitHomePageItemId = 100000008,
    manualPageItemId = 100000009,
    bugReportItemId = 100000010,
    aboutItemId = 100000013,
    resetWindowSizeItemId = 100000014,
    firstResizeItemId = 100000019,   // "50%"
    lastResizeItemId = 100000034     // "200%"
};

// What one command ID asks the editor to do.
struct MainMenuCommand
{
    enum class Action
    {
        none,                // negative IDs
        savePreset,          // over the current archive, or save as when there is none
        savePresetAs,
        initialiseAll,
        choosePresetFolder,
        openPresetFolder,
        openLink,            // linkId names the page
        showAbout,
        resetWindowSize,
        resizeWindow,        // to the base size times scale
        loadPresetItem       // the preset-menu item presetItem
    };

    Action action = Action::none;
    float scale = 1.0f;
    int linkId = 0;
    int presetItem = 0;

    static MainMenuCommand forId (int id);

    // The scale of a "Resize" item: 50 % for the first, 10 % more for each next.
    static float scaleForResizeItem (int id);
};
