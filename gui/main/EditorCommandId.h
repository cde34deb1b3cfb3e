#pragma once

// Commands of the main menu, the menu bar's buttons and the overwrite prompt, as the
// editor's handleMenuResult carries them out. Smaller positive IDs are preset-menu items.
namespace EditorCommandId
{
    enum : int
    {
        saveOverCurrent = 100000001,
        saveAsNew = 100000002,
        initialiseAllParameters = 100000003,
        setPresetFolder = 100000006,
        openPresetFolder = 100000007,
        visitWebsite = 100000008,
        openManualPage = 100000009,
        bugReport = 100000010,
        about = 100000013,
        resetWindowSize = 100000014,
        resizeFirst = 100000019,   // "50%"
        resizeLast = 100000034     // "200%", in steps of 10 %
    };

    // The scale of a "Resize" item: 0.5, 0.6, ... 2.0, in single precision.
    inline float scaleForResizeItem (int itemId) noexcept
    {
        return (float) (itemId - resizeFirst) * 0.1f + 0.5f;
    }
}
