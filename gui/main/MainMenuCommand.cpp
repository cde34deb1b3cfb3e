/*
 * Turns a command ID into a MainMenuCommand. Negative IDs give none, each fixed ID gets its own
 * action, and the three page IDs become openLink carrying the ID. IDs in the resize range get a
 * scale, and every other non-negative ID becomes a preset-menu item.
 */
#include "gui/main/MainMenuCommand.h"

float MainMenuCommand::scaleForResizeItem (int id)
{
    // Single precision as the sizes are computed from it: "130%" is 1.29999995f.
    return (float) (id - firstResizeItemId) * 0.1f + 0.5f;
}

MainMenuCommand MainMenuCommand::forId (int id)
{
    MainMenuCommand command;

    if (id < 0)
        return command;

    switch (id)
    {
        case savePresetItemId:       command.action = Action::savePreset; return command;
        case savePresetAsItemId:     command.action = Action::savePresetAs; return command;
        case initialiseAllItemId:    command.action = Action::initialiseAll; return command;
        case setPresetFolderItemId:  command.action = Action::choosePresetFolder; return command;
        case openPresetFolderItemId: command.action = Action::openPresetFolder; return command;
        case aboutItemId:            command.action = Action::showAbout; return command;
        case resetWindowSizeItemId:  command.action = Action::resetWindowSize; return command;

        case visitHomePageItemId:
        case manualPageItemId:
        case bugReportItemId:
            command.action = Action::openLink;
            command.linkId = id;
            return command;

        default:
            break;
    }

    // The range is checked only after the switch, so any ID outside the fixed ones and this range
    // falls through to a preset item.
    if (id >= firstResizeItemId && id <= lastResizeItemId)
    {
        command.action = Action::resizeWindow;
        command.scale = scaleForResizeItem (id);
        return command;
    }

    command.action = Action::loadPresetItem;
    command.presetItem = id;
    return command;
}
