// The host window of a Linux VST 2 host: an X window of the host's own, handed to the
// plug-in as the parent, clicked through the XTest extension and grabbed with XGetImage.
#include "EditorHostWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace
{
// X reports errors through a process-wide handler; a failed grab must not end the host.
int lastXError = 0;

int rememberXError (Display*, XErrorEvent* event)
{
    lastXError = event->error_code;
    return 0;
}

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
} // namespace

class X11EditorHostWindow final : public EditorHostWindow
{
public:
    using EditorHostWindow::EditorHostWindow;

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
        display = XOpenDisplay (nullptr);

        if (display == nullptr)
        {
            error = "cannot open the X display (is DISPLAY set?)";
            return false;
        }

        previousHandler = XSetErrorHandler (rememberXError);
        const int screen = DefaultScreen (display);
        window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, (unsigned) w, (unsigned) h, 0,
                                      BlackPixel (display, screen), BlackPixel (display, screen));
        XStoreName (display, window, "kwhost");
        XSelectInput (display, window, StructureNotifyMask | ExposureMask);
        width = w;
        height = h;

        // A window manager that is still starting may drop the request to show the window:
        // ask again after a while, as often as a user would wait.
        for (int attempt = 0; attempt < 5; ++attempt)
        {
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

        if (! XTranslateCoordinates (display, window, root, 0, 0, &x, &y, &child))
            return;

        const int right = DisplayWidth (display, screen) - 1, bottom = DisplayHeight (display, screen) - 1;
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

    std::vector<uint8_t> grab() override
    {
        XSync (display, False);
        lastXError = 0;
        XImage* image = XGetImage (display, window, 0, 0, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
        XSync (display, False);

        if (image == nullptr || lastXError != 0)
        {
            if (image != nullptr)
                XDestroyImage (image);
            return {};
        }

        std::vector<uint8_t> rgb;
        rgb.reserve ((size_t) width * (size_t) height * 3);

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

protected:
    void dispatchEvents() override
    {
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);
        }
    }

    void resizeContent (int w, int h) override
    {
        XResizeWindow (display, window, (unsigned) w, (unsigned) h);
        XSync (display, False);
    }

    void movePointerTo (int x, int y) override
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates (display, window, DefaultRootWindow (display), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent (display, -1, rootX, rootY, CurrentTime);
        XFlush (display);
    }

    void setButton (bool rightButton, bool down) override
    {
        XTestFakeButtonEvent (display, rightButton ? Button3 : Button1, down ? True : False, CurrentTime);
        XFlush (display);
    }

private:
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
    int (*previousHandler) (Display*, XErrorEvent*) = nullptr;
};

std::unique_ptr<EditorHostWindow> EditorHostWindow::create (AEffect& effect)
{
    return std::make_unique<X11EditorHostWindow> (effect);
}
