#pragma once

#include "gui/main/MainMenuItemId.h"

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
