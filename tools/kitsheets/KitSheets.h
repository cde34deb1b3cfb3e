#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "tools/kitsheets/SheetFiles.h"

// Draws the widget sheets of the GUI kit: one image per group of widgets, each widget in
// a row of its states.
namespace KitSheets
{
    using Sheet = SheetFiles::Picture;

    std::vector<Sheet> drawAll();
    // Labels, sliders, number boxes, knobs, modulation slots and the modulator looks.
    std::vector<Sheet> drawControls();
}
