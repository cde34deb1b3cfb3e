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
