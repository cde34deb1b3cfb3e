#if defined(__linux__)
 #include <X11/Xlib.h>
 // The framework's X11 layer, which its public headers declare on request.
 #define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#endif

#include "gui/kit/X11WindowCallWrappers.h"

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
Symbols::XReparentWindow originalReparentWindow = nullptr;

// Each window made with a colormap no other window uses, and that colormap.
std::mutex windowsLock;
std::map<std::pair<::Display*, ::Window>, Colormap> colormapOfWindow;

// Each window made inside a window of the host's and still there, and that window: a
// reparent into it again is left out.
std::map<std::pair<::Display*, ::Window>, ::Window> hostParentOfWindow;

void recordOwnColormap (::Display* display, ::Window window, unsigned long mask, const XSetWindowAttributes* attributes)
{
    if ((mask & CWColormap) == 0 || attributes == nullptr || attributes->colormap == None
        || attributes->colormap == DefaultColormap (display, DefaultScreen (display)))
        return;

    const std::lock_guard<std::mutex> lock (windowsLock);
    bool shared = false;
    for (const auto& [key, colormap] : colormapOfWindow)
        shared = shared || (key.first == display && colormap == attributes->colormap);

    if (! shared)
        colormapOfWindow[{ display, window }] = attributes->colormap;
}

// A window of the host's, such as the one it hands the editor: neither a root window nor
// one of the windows the framework shows.
bool isHostsWindow (::Display* display, ::Window window)
{
    for (int screen = 0; screen < ScreenCount (display); ++screen)
        if (window == RootWindow (display, screen))
            return false;

    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if (const auto* peer = juce::ComponentPeer::getPeer (i);
            peer != nullptr && (::Window) (juce::pointer_sized_uint) peer->getNativeHandle() == window)
            return false;

    return true;
}

::Window createWindow (::Display* display, ::Window parent, int x, int y, unsigned int w, unsigned int h,
                       unsigned int border, int depth, unsigned int windowClass, Visual* visual, unsigned long mask,
                       XSetWindowAttributes* attributes)
{
    const auto window = originalCreateWindow (display, parent, x, y, w, h, border, depth, windowClass, visual, mask, attributes);

    if (window == 0)
        return window;

    recordOwnColormap (display, window, mask, attributes);

    if (isHostsWindow (display, parent))
    {
        const std::lock_guard<std::mutex> lock (windowsLock);
        hostParentOfWindow[{ display, window }] = parent;
    }

    return window;
}

void reparentWindow (::Display* display, ::Window window, ::Window parent, int x, int y)
{
    {
        const std::lock_guard<std::mutex> lock (windowsLock);
        if (const auto found = hostParentOfWindow.find ({ display, window }); found != hostParentOfWindow.end())
        {
            if (found->second == parent)
                return;

            hostParentOfWindow.erase (found);
        }
    }
    originalReparentWindow (display, window, parent, x, y);
}

void destroyWindowFreeingColormap (::Display* display, ::Window window)
{
    Colormap colormap = None;
    {
        const std::lock_guard<std::mutex> lock (windowsLock);
        hostParentOfWindow.erase ({ display, window });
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

void X11WindowCallWrappers::install()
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
    hostParentOfWindow.clear();
    originalReparentWindow = std::exchange (symbols->xReparentWindow, reparentWindow);
    originalCreateWindow = std::exchange (symbols->xCreateWindow, createWindow);
    originalDestroyWindow = std::exchange (symbols->xDestroyWindow, destroyWindowFreeingColormap);
}

#else

void X11WindowCallWrappers::install()
{
}

#endif
