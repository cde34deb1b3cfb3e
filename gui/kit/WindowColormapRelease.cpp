#if defined(__linux__)
 #include <X11/Xlib.h>
 // The framework's X11 layer, which its public headers declare on request.
 #define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#endif

#include "gui/kit/WindowColormapRelease.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD

#include <map>
#include <mutex>
#include <utility>

namespace
{
using Symbols = juce::X11Symbols;

// The calls being wrapped, as the layer had them.
Symbols::XCreateWindow originalCreateWindow = nullptr;
Symbols::XDestroyWindow originalDestroyWindow = nullptr;

// Each window made with a colormap no other window uses, and that colormap.
std::mutex windowsLock;
std::map<std::pair<::Display*, ::Window>, Colormap> colormapOfWindow;

::Window createWindowRecordingColormap (::Display* display, ::Window parent, int x, int y, unsigned int w,
                                       unsigned int h, unsigned int border, int depth, unsigned int windowClass,
                                       Visual* visual, unsigned long mask, XSetWindowAttributes* attributes)
{
    const auto window = originalCreateWindow (display, parent, x, y, w, h, border, depth, windowClass, visual, mask, attributes);

    if (window != 0 && (mask & CWColormap) != 0 && attributes != nullptr && attributes->colormap != None
        && attributes->colormap != DefaultColormap (display, DefaultScreen (display)))
    {
        const std::lock_guard<std::mutex> lock (windowsLock);
        bool shared = false;
        for (const auto& [key, colormap] : colormapOfWindow)
            shared = shared || (key.first == display && colormap == attributes->colormap);

        if (! shared)
            colormapOfWindow[{ display, window }] = attributes->colormap;
    }

    return window;
}

void destroyWindowFreeingColormap (::Display* display, ::Window window)
{
    Colormap colormap = None;
    {
        const std::lock_guard<std::mutex> lock (windowsLock);
        if (const auto found = colormapOfWindow.find ({ display, window }); found != colormapOfWindow.end())
        {
            colormap = found->second;
            colormapOfWindow.erase (found);
        }
    }

    originalDestroyWindow (display, window);

    if (colormap != None)
        Symbols::getInstance()->xFreeColormap (display, colormap);
}
} // namespace

void WindowColormapRelease::install()
{
    // The layer loads its calls when the window system starts, over anything set before.
    if (juce::XWindowSystem::getInstance()->getDisplay() == nullptr)
        return;

    auto* symbols = Symbols::getInstance();
    if (symbols->xDestroyWindow == destroyWindowFreeingColormap)
        return;

    // A layer made anew: the windows recorded belonged to the connection that went with the old one.
    const std::lock_guard<std::mutex> lock (windowsLock);
    colormapOfWindow.clear();
    originalCreateWindow = std::exchange (symbols->xCreateWindow, createWindowRecordingColormap);
    originalDestroyWindow = std::exchange (symbols->xDestroyWindow, destroyWindowFreeingColormap);
}

#else

void WindowColormapRelease::install()
{
}

#endif
