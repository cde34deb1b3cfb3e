// The host window of a Linux VST 2 host: an X window of the host's own, handed to the
// plug-in as the parent, clicked through the XTest extension and grabbed with XGetImage.
#include "EditorHostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace
{
// X reports errors through a process-wide handler; a failed grab must not end the host.
int lastXError = 0;

// Stores the error code instead of letting Xlib's default handler end the process. grab clears
// lastXError before its request and reads it after a sync.
int rememberXError (Display*, XErrorEvent* event)
{
    lastXError = event->error_code;
    return 0;
}

// Scales one colour field to 0..255 by its mask. For mask 0xf800, shift is 11 and maximum is 31,
// so a field of 31 gives 255 and a field of 16 gives 131.
uint8_t channelOf (unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const unsigned long maximum = mask >> shift;
    return (uint8_t) (((pixel & mask) >> shift) * 255 / maximum);
}

// The window id in hex, used to name windows in the event lines.
std::string windowName (Window window)
{
    char text[32];
    std::snprintf (text, sizeof (text), "0x%lx", (unsigned long) window);
    return text;
}

// Where a window was made or moved to, and its size (both kinds of event tell them alike).
template <typename Event>
std::string placeOf (const Event& event)
{
    char text[64];
    std::snprintf (text, sizeof (text), " at %d,%d size %dx%d", event.x, event.y, event.width, event.height);
    return text;
}
} // namespace

class X11EditorHostWindow final : public EditorHostWindow
{
public:
    using EditorHostWindow::EditorHostWindow;

    // The window is destroyed while the display is still open. The process's earlier error handler
    // is put back before the connection closes.
    ~X11EditorHostWindow() override
    {
        if (window != 0)
            XDestroyWindow (display, window);

        if (display != nullptr)
        {
            XSetErrorHandler (previousHandler);
            XCloseDisplay (display);
        }
    }

    bool open (int w, int h, std::string& error) override
    {
        // A null name makes Xlib use the DISPLAY environment variable.
        display = XOpenDisplay (nullptr);

        if (display == nullptr)
        {
            error = "cannot open the X display (is DISPLAY set?)";
            return false;
        }

        // The earlier handler is kept so the destructor can restore it.
        previousHandler = XSetErrorHandler (rememberXError);
        const int screen = DefaultScreen (display);
        // The border width is 0, and the border and background are black, until the editor paints
        // over it.
        window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, (unsigned) w, (unsigned) h, 0,
                                      BlackPixel (display, screen), BlackPixel (display, screen));
        XStoreName (display, window, "kwhost");
        // StructureNotifyMask brings the MapNotify that waitForMapping watches for.
        XSelectInput (display, window, eventsOfOwnWindow);
        width = w;
        height = h;

        // A window manager that is still starting may drop the request to show the window:
        // ask again after a while, as often as a user would wait.
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            // Each attempt maps the window again and waits up to two seconds; five attempts give
            // about ten seconds at most.
            XMapWindow (display, window);
            XFlush (display);

            if (waitForMapping (std::chrono::seconds (2)))
            {
                movePointerAway();
                return true;
            }
        }

        error = "the host window was never shown on the X display";
        return false;
    }

    void* parentHandle() const override { return reinterpret_cast<void*> (window); }

    void movePointerAway() override
    {
        const int screen = DefaultScreen (display);
        const Window root = RootWindow (display, screen);
        Window child = 0;
        int x = 0, y = 0;

        // Finds the window's origin in root coordinates. When the window is on another screen the
        // call fails and the pointer is left where it is.
        if (! XTranslateCoordinates (display, window, root, 0, 0, &x, &y, &child))
            return;

        // Corners are tried bottom-right, bottom-left, top-right, top-left. The first corner
        // outside the window's content rectangle is chosen.
        const int right = DisplayWidth (display, screen) - 1, bottom = DisplayHeight (display, screen) - 1;
        const int corners[4][2] = { { right, bottom }, { 0, bottom }, { right, 0 }, { 0, 0 } };

        for (const auto& corner : corners)
        {
            const bool inside = corner[0] >= x && corner[0] < x + width && corner[1] >= y && corner[1] < y + height;

            if (! inside)
            {
                // XSync waits until the server has moved the pointer, so the move is done before
                // the caller goes on.
                XWarpPointer (display, None, root, 0, 0, 0, 0, corner[0], corner[1]);
                XSync (display, False);
                return;
            }
        }
    }

    std::vector<uint8_t> grab() override
    {
        // This first sync flushes earlier requests so that their errors are not counted against
        // this grab.
        XSync (display, False);
        lastXError = 0;
        XImage* image = XGetImage (display, window, 0, 0, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
        // The second sync makes sure any error from XGetImage has reached rememberXError before
        // lastXError is read.
        XSync (display, False);

        if (image == nullptr || lastXError != 0)
        {
            if (image != nullptr)
                XDestroyImage (image);
            return {};
        }

        std::vector<uint8_t> rgb;
        rgb.reserve ((size_t) width * (size_t) height * 3);

        // Pixels are read one by one and split by the image's masks, so the output is packed RGB
        // rows whatever the visual's channel layout.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const auto pixel = XGetPixel (image, x, y);
                rgb.push_back (channelOf (pixel, image->red_mask));
                rgb.push_back (channelOf (pixel, image->green_mask));
                rgb.push_back (channelOf (pixel, image->blue_mask));
            }

        XDestroyImage (image);
        return rgb;
    }

    int windowsInside (bool shownOnly) const override
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;

        // XQueryTree returns zero on failure, in which case there is no list to free.
        if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return 0;

        int found = 0;
        for (unsigned int i = 0; i < count; ++i)
        {
            XWindowAttributes attributes {};
            // Children still unmapped are left out; mapped children under an unmapped parent still
            // count.
            if (! shownOnly || (XGetWindowAttributes (display, children[i], &attributes) != 0 && attributes.map_state != IsUnmapped))
                ++found;
        }

        // The children list belongs to Xlib and must be released with XFree.
        if (children != nullptr)
            XFree (children);
        return found;
    }

    void keepEventsInside() override
    {
        // The structure events of the windows inside it, such as the editor's, come too.
        XSelectInput (display, window, eventsOfOwnWindow | SubstructureNotifyMask);
        // The sync puts the wider event mask in force on the server before the caller goes on.
        XSync (display, False);
        // dispatchEvents records events only while this flag is set.
        keepingEventsInside = true;
    }

    std::vector<std::string> takeEventsInside() override
    {
        // Events still queued are handled first, so the list includes everything the server has
        // sent up to now.
        dispatchEvents();
        // Returns the list gathered so far and leaves it empty for the next opening.
        return std::exchange (eventsInside, {});
    }

protected:
    void dispatchEvents() override
    {
        // XPending flushes the output and returns the number of queued events, so the loop drains
        // the queue without blocking.
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);
            // When no events are being kept, the dequeued events are simply discarded.
            if (keepingEventsInside)
                keepIfInside (event);
        }
    }

    void resizeContent (int w, int h) override
    {
        // The sync makes the resize reach the server before the editor is asked about its size
        // again.
        XResizeWindow (display, window, (unsigned) w, (unsigned) h);
        XSync (display, False);
    }

    void movePointerTo (int x, int y) override
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        // The pointer is moved in root coordinates, so the window-relative point is translated
        // first.
        XTranslateCoordinates (display, window, DefaultRootWindow (display), x, y, &rootX, &rootY, &child);
        // Screen -1 makes XTest use the current screen.
        XTestFakeMotionEvent (display, -1, rootX, rootY, CurrentTime);
        XFlush (display);
    }

    void setButton (bool rightButton, bool down) override
    {
        // Button3 is the right button and Button1 the left.
        XTestFakeButtonEvent (display, rightButton ? Button3 : Button1, down ? True : False, CurrentTime);
        XFlush (display);
    }

private:
    // The structure events of the windows inside the host's (those of the host's own window,
    // which its window manager moves and reparents, are not kept).
    void keepIfInside (const XEvent& event)
    {
        switch (event.type)
        {
            case CreateNotify:
                // Creation is reported through SubstructureNotify on the parent, so only windows
                // made directly in the host's window appear.
                if (event.xcreatewindow.parent == window)
                    eventsInside.push_back ("created " + windowName (event.xcreatewindow.window) + placeOf (event.xcreatewindow));
                break;
            case ReparentNotify:
                // The new parent decides the wording: the host's own window gives "into", and any
                // other parent gives "out of".
                if (event.xreparent.window != window)
                    eventsInside.push_back ("reparented " + windowName (event.xreparent.window)
                                            + (event.xreparent.parent == window ? " into" : " out of") + " the host's window");
                break;
            case ConfigureNotify:
                if (event.xconfigure.window != window)
                    eventsInside.push_back ("configured " + windowName (event.xconfigure.window) + placeOf (event.xconfigure));
                break;
            case MapNotify:
                if (event.xmap.window != window)
                    eventsInside.push_back ("mapped " + windowName (event.xmap.window));
                break;
            case UnmapNotify:
                if (event.xunmap.window != window)
                    eventsInside.push_back ("unmapped " + windowName (event.xunmap.window));
                break;
            case DestroyNotify:
                if (event.xdestroywindow.window != window)
                    eventsInside.push_back ("destroyed " + windowName (event.xdestroywindow.window));
                break;
            default:
                break;
        }
    }

    // Polls the queue every 10 ms until the host window's MapNotify arrives or the time runs out.
    // Every other event read here is dropped.
    bool waitForMapping (std::chrono::steady_clock::duration patience)
    {
        const auto giveUp = std::chrono::steady_clock::now() + patience;

        while (std::chrono::steady_clock::now() < giveUp)
        {
            while (XPending (display) > 0)
            {
                XEvent event;
                XNextEvent (display, &event);

                if (event.type == MapNotify && event.xmap.window == window)
                    return true;
            }

            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        }

        return false;
    }

    Display* display = nullptr;
    Window window = 0;
    // Structure events give the host window's own MapNotify and ConfigureNotify; exposure events
    // are selected along with them.
    static constexpr long eventsOfOwnWindow = StructureNotifyMask | ExposureMask;
    // Set by keepEventsInside and never cleared, so once it is set every later dispatch records
    // events.
    bool keepingEventsInside = false;
    std::vector<std::string> eventsInside;
    int (*previousHandler) (Display*, XErrorEvent*) = nullptr;
};

std::unique_ptr<EditorHostWindow> EditorHostWindow::create (AEffect& effect)
{
    return std::make_unique<X11EditorHostWindow> (effect);
}
