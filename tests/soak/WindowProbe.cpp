/*
 * Holds the probe's own connection to the default X display from construction to destruction. It
 * counts windows by walking XQueryTree down from a window. It samples rows with XGetImage while a
 * temporary error handler records any X error.
 */
#include "WindowProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
int probeError = 0;

// Records the error code instead of leaving it to the previous handler; Xlib ignores the return
// value.
int rememberProbeError (Display*, XErrorEvent* event)
{
    probeError = event->error_code;
    return 0;
}
} // namespace

WindowProbe::WindowProbe() : display (XOpenDisplay (nullptr))
{
}

WindowProbe::~WindowProbe()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

int WindowProbe::windowsBelow (unsigned long window) const
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int numChildren = 0;
    // A window that cannot be queried counts as having no windows below it.
    if (XQueryTree (display, window, &root, &parent, &children, &numChildren) == 0)
        return 0;

    // Counts descendants, not the window itself: a root with two children that each have one child
    // gives 4.
    int count = (int) numChildren;
    for (unsigned int i = 0; i < numChildren; ++i)
        count += windowsBelow (children[i]);
    if (children != nullptr)
        XFree (children);
    return count;
}

int WindowProbe::windowsOnScreen() const
{
    return windowsBelow (DefaultRootWindow (display));
}

bool WindowProbe::showsMoreThanOneColour (unsigned long window, int width, int firstRow, int numRows) const
{
    // Flushes earlier requests so that their errors reach the previous handler and are not taken
    // as the probe's.
    XSync (display, False);
    probeError = 0;
    const auto previous = XSetErrorHandler (rememberProbeError);
    XImage* image = XGetImage (display, window, 0, firstRow, (unsigned) width, (unsigned) numRows, AllPlanes, ZPixmap);
    // Waits for the server's reply, so that an error from XGetImage arrives while
    // rememberProbeError is still installed.
    XSync (display, False);
    XSetErrorHandler (previous);

    if (image == nullptr)
        return false;

    bool several = false;
    const auto first = XGetPixel (image, 0, 0);
    for (int y = 0; y < numRows && ! several; ++y)
        for (int x = 0; x < width && ! several; ++x)
            several = XGetPixel (image, x, y) != first;

    XDestroyImage (image);
    return several && probeError == 0;
}
