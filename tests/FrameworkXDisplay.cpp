#include <X11/Xlib.h>
// The framework's X11 layer, which its public headers declare on request (and which the
// precompiled headers leave out, so this file is compiled without them).
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "FrameworkXDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

std::string frameworkXDisplayName()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    return display != nullptr ? std::string (XDisplayString (display)) : std::string();
}
