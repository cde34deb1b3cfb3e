/*
 * Gives a plug-in editor an X11 window of its own. open connects to the display, installs an error
 * handler that only records the last error code, then creates and maps a plain window and waits
 * until it is shown. idle sends effEditIdle and drains the host's X event queue. click makes
 * pointer motion and button presses through XTest with idle turns in between. followEditorSize
 * resizes the window when the editor reports a new rectangle, and grab reads the window's pixels
 * back as packed RGB. width and height track the window's size and bound every grab.
 */
#include "HostWindow.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <thread>

namespace
{
// X reports errors through a process-wide handler; a failed grab must not end the host.
int lastXError = 0;

// Returning instead of the default handler keeps the process alive; grabRows reads the recorded
// code.
int rememberXError (Display*, XErrorEvent* event)
{
    lastXError = event->error_code;
    return 0;
}

using ErrorHandler = int (*) (Display*, XErrorEvent*);
} // namespace

HostWindow::HostWindow (AEffect& e) : effect (e)
{
}

HostWindow::~HostWindow()
{
    if (window != 0)
        XDestroyWindow (display, window);

    if (display != nullptr)
    {
        // The previous handler is restored before the connection closes.
        XSetErrorHandler ((ErrorHandler) previousHandler);
        XCloseDisplay (display);
    }
}

bool HostWindow::open (int w, int h, std::string& error)
{
    display = XOpenDisplay (nullptr);

    if (display == nullptr)
    {
        error = "cannot open the X display (is DISPLAY set?)";
        return false;
    }

    // Kept as void* and cast back in the destructor.
    previousHandler = (void*) XSetErrorHandler (rememberXError);
    const int screen = DefaultScreen (display);
    window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, (unsigned) w, (unsigned) h, 0,
                                  BlackPixel (display, screen), BlackPixel (display, screen));
    XStoreName (display, window, "kwhost");
    // StructureNotifyMask is what delivers the MapNotify that waitForMapping looks for.
    XSelectInput (display, window, StructureNotifyMask | ExposureMask);
    width = w;
    height = h;

    // A window manager that is still starting may drop the request to show the window:
    // ask again after a while, as often as a user would wait.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        // Up to five requests, each followed by two seconds of waiting, so about ten seconds at
        // most.
        XMapWindow (display, window);
        XFlush (display);

        if (waitForMapping (std::chrono::seconds (2)))
        {
            // The pointer leaves the window so that no hover effect shows in the first picture.
            movePointerAway();
            return true;
        }
    }

    error = "the host window was never shown on the X display";
    return false;
}

void HostWindow::movePointerAway()
{
    const int screen = DefaultScreen (display);
    const Window root = RootWindow (display, screen);
    Window child = 0;
    int x = 0, y = 0;

    // Finds the window's origin in root coordinates.
    if (! XTranslateCoordinates (display, window, root, 0, 0, &x, &y, &child))
        return;

    const int right = DisplayWidth (display, screen) - 1, bottom = DisplayHeight (display, screen) - 1;
    // The first screen corner outside the window is used, bottom right first; if the window covers
    // all four, the pointer stays where it is.
    const int corners[4][2] = { { right, bottom }, { 0, bottom }, { right, 0 }, { 0, 0 } };

    for (const auto& corner : corners)
    {
        const bool inside = corner[0] >= x && corner[0] < x + width && corner[1] >= y && corner[1] < y + height;

        if (! inside)
        {
            XWarpPointer (display, None, root, 0, 0, 0, 0, corner[0], corner[1]);
            XSync (display, False);
            return;
        }
    }
}

bool HostWindow::waitForMapping (std::chrono::steady_clock::duration patience)
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;

    while (std::chrono::steady_clock::now() < giveUp)
    {
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);

            // Other events are discarded while waiting.
            if (event.type == MapNotify && event.xmap.window == window)
                return true;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }

    return false;
}

void HostWindow::idle()
{
    effect.dispatcher (&effect, effEditIdle, 0, 0, nullptr, 0.0f);

    // The events are read and dropped so the queue does not grow between turns.
    while (XPending (display) > 0)
    {
        XEvent event;
        XNextEvent (display, &event);
    }
}

void HostWindow::click (int x, int y, bool rightButton)
{
    const unsigned button = rightButton ? Button3 : Button1;
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTest moves the pointer in screen coordinates, so the window point is translated to the root
    // first.
    XTranslateCoordinates (display, window, DefaultRootWindow (display), x, y, &rootX, &rootY, &child);

    const auto idleFor = [this] (int turns)
    {
        for (int i = 0; i < turns; ++i)
        {
            idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (16));
        }
    };

    // Motion, press and release are each followed by five idle turns of about 16 ms, so the editor
    // handles them as separate events.
    XTestFakeMotionEvent (display, -1, rootX, rootY, CurrentTime);
    XFlush (display);
    idleFor (5);
    XTestFakeButtonEvent (display, button, True, CurrentTime);
    XFlush (display);
    idleFor (5);
    XTestFakeButtonEvent (display, button, False, CurrentTime);
    XFlush (display);
    idleFor (5);
}

void HostWindow::followEditorSize()
{
    int w = 0, h = 0;
    if (editorSize (w, h) && (w != width || h != height))
    {
        XResizeWindow (display, window, (unsigned) w, (unsigned) h);
        XSync (display, False);
        width = w;
        height = h;
    }
}

bool HostWindow::editorSize (int& w, int& h)
{
    ERect* rect = nullptr;
    effect.dispatcher (&effect, effEditGetRect, 0, 0, &rect, 0.0f);

    // An empty or inverted rectangle counts as no size; for example left 0 and right 400 give a
    // width of 400.
    if (rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top)
        return false;

    w = rect->right - rect->left;
    h = rect->bottom - rect->top;
    return true;
}

std::vector<uint8_t> HostWindow::grab()
{
    return grabRows (0, height);
}

std::vector<uint8_t> HostWindow::grabRows (int firstRow, int numRows)
{
    // The first sync flushes earlier requests so their errors are not counted against this grab;
    // the second makes any error from XGetImage arrive before lastXError is checked.
    XSync (display, False);
    lastXError = 0;
    XImage* image = XGetImage (display, window, 0, firstRow, (unsigned) width, (unsigned) numRows, AllPlanes, ZPixmap);
    XSync (display, False);

    if (image == nullptr || lastXError != 0)
    {
        if (image != nullptr)
            XDestroyImage (image);
        return {};
    }

    std::vector<uint8_t> rgb;
    rgb.reserve ((size_t) width * (size_t) numRows * 3);
    const auto channel = [] (unsigned long pixel, unsigned long mask)
    {
        if (mask == 0)
            return (uint8_t) 0;
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        const unsigned long maximum = mask >> shift;
        // For example, mask 0xff0000 gives shift 16 and maximum 255, so 0x80 maps to 128; a 5-bit
        // mask 0xf800 gives maximum 31, so 31 maps to 255.
        return (uint8_t) (((pixel & mask) >> shift) * 255 / maximum);
    };

    for (int y = 0; y < numRows; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto pixel = XGetPixel (image, x, y);
            rgb.push_back (channel (pixel, image->red_mask));
            rgb.push_back (channel (pixel, image->green_mask));
            rgb.push_back (channel (pixel, image->blue_mask));
        }

    XDestroyImage (image);
    return rgb;
}

bool HostWindow::isOneColour (const std::vector<uint8_t>& rgb)
{
    // Each byte is compared with the same channel of the first pixel; an empty or one-pixel
    // picture counts as one colour.
    for (size_t i = 3; i < rgb.size(); ++i)
        if (rgb[i] != rgb[i % 3])
            return false;
    return true;
}
