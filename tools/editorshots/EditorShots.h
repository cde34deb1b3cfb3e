#pragma once

#include "tools/kitsheets/SheetFiles.h"

// The editor drawn headless as the user sees it: one picture per page, each page an editor
// opened at some scale and brought into some state.
namespace EditorShots
{
    std::vector<SheetFiles::Picture> drawAll();
}
