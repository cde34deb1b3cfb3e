#include "EditorScreenshot.h"
#include "PngFile.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
// X reports errors through a process-wide handler; a failed grab must not end the host.
int lastXError = 0;

int rememberXError (Display*, XErrorEvent* event)
{
    lastXError = event->error_code;
    return 0;
}

constexpr VstInt32 fourCharacters (const char* text)
{
    return (VstInt32) (((uint32_t) (uint8_t) text[0] << 24) | ((uint32_t) (uint8_t) text[1] << 16)
                       | ((uint32_t) (uint8_t) text[2] << 8) | (uint32_t) (uint8_t) text[3]);
}

class HostWindow
{
public:
    explicit HostWindow (AEffect& e) : effect (e) {}

    ~HostWindow()
    {
        if (window != 0)
            XDestroyWindow (display, window);

        if (display != nullptr)
        {
            XSetErrorHandler (previousHandler);
            XCloseDisplay (display);
        }
    }

    bool open (int w, int h, std::string& error)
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

    // A pointer resting over the editor would light what it hovers and show its tooltip,
    // so that two pictures of one state could differ: it goes to a corner of the screen
    // outside the window before the editor opens (and stays where it is when the window
    // covers every corner).
    void movePointerAway()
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

    // One turn of a host's idle loop: the plug-in's editor, then the host window's events.
    void idle()
    {
        effect.dispatcher (&effect, effEditIdle, 0, 0, nullptr, 0.0f);

        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);
        }
    }

    // A click at a point of the window, made by the X server as if a user's mouse moved
    // there and clicked: the editor sees the pointer arrive, press and release.
    void click (int x, int y, bool rightButton)
    {
        const unsigned button = rightButton ? Button3 : Button1;
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates (display, window, DefaultRootWindow (display), x, y, &rootX, &rootY, &child);

        const auto idleFor = [this] (int turns)
        {
            for (int i = 0; i < turns; ++i)
            {
                idle();
                std::this_thread::sleep_for (std::chrono::milliseconds (16));
            }
        };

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

    // This host does not offer "sizeWindow": while the editor is open it follows the
    // editor's size itself.
    void followEditorSize()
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

    bool editorSize (int& w, int& h)
    {
        ERect* rect = nullptr;
        effect.dispatcher (&effect, effEditGetRect, 0, 0, &rect, 0.0f);

        if (rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top)
            return false;

        w = rect->right - rect->left;
        h = rect->bottom - rect->top;
        return true;
    }

    // The window's pixels as RGB rows; empty when X refuses the grab.
    std::vector<uint8_t> grab()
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
        const auto channel = [] (unsigned long pixel, unsigned long mask)
        {
            if (mask == 0)
                return (uint8_t) 0;
            int shift = 0;
            while (((mask >> shift) & 1) == 0)
                ++shift;
            const unsigned long maximum = mask >> shift;
            return (uint8_t) (((pixel & mask) >> shift) * 255 / maximum);
        };

        for (int y = 0; y < height; ++y)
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

    AEffect& effect;
    Display* display = nullptr;
    Window window = 0;
    int width = 0, height = 0;

private:
    int (*previousHandler) (Display*, XErrorEvent*) = nullptr;
};

bool isOneColour (const std::vector<uint8_t>& rgb)
{
    for (size_t i = 3; i < rgb.size(); ++i)
        if (rgb[i] != rgb[i % 3])
            return false;
    return true;
}

// Idles at about 60 Hz until two grabs a tenth of a second apart agree and show more than
// one colour, and returns that picture; a plug-in that never settles is shot as it is
// after ten seconds.
std::vector<uint8_t> settle (HostWindow& host)
{
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds (10);
    auto nextGrab = Clock::now() + std::chrono::milliseconds (300);
    std::vector<uint8_t> previous, current;

    while (Clock::now() < giveUp)
    {
        host.idle();
        host.followEditorSize();
        std::this_thread::sleep_for (std::chrono::milliseconds (16));

        if (Clock::now() < nextGrab)
            continue;

        nextGrab = Clock::now() + std::chrono::milliseconds (100);
        current = host.grab();

        if (! current.empty() && current == previous && ! isOneColour (current))
            return current;

        previous = std::move (current);
        current.clear();
    }

    return host.grab();
}
} // namespace

EditorScreenshot::Result EditorScreenshot::take (AEffect& effect, float scale, const std::string& pngPath,
                                                const std::function<void()>& whileOpen,
                                                const std::vector<Click>& clicks,
                                                const std::function<void()>& afterClicks)
{
    Result result;

    if ((effect.flags & effFlagsHasEditor) == 0)
    {
        result.error = "the plug-in has no editor";
        return result;
    }

    // Hosts on scaled screens tell the plug-in before they ask for its size.
    if (scale != 1.0f)
        effect.dispatcher (&effect, effVendorSpecific, fourCharacters ("PreS"), fourCharacters ("AeCs"), nullptr, scale);

    HostWindow host (effect);
    int w = 0, h = 0;

    if (! host.editorSize (w, h))
    {
        result.error = "the plug-in reports no editor size";
        return result;
    }

    if (! host.open (w, h, result.error))
        return result;

    effect.dispatcher (&effect, effEditOpen, 0, 0, reinterpret_cast<void*> (host.window), 0.0f);

    using Clock = std::chrono::steady_clock;

    if (whileOpen)
    {
        // The editor's panels come up on the plug-in's message thread first.
        for (const auto ready = Clock::now() + std::chrono::milliseconds (300); Clock::now() < ready;)
        {
            host.idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (16));
        }

        whileOpen();
    }

    std::vector<uint8_t> current = settle (host);

    if (! clicks.empty())
    {
        for (const auto& click : clicks)
        {
            host.click (click.x, click.y, click.rightButton);
            settle (host);
        }

        // The pointer leaves again, so that nothing it hovers differs between pictures.
        host.movePointerAway();
        current = settle (host);
    }

    result.width = host.width;
    result.height = host.height;

    if (afterClicks)
    {
        for (const auto ready = Clock::now() + std::chrono::seconds (1); Clock::now() < ready;)
        {
            host.idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (16));
        }

        afterClicks();
    }

    effect.dispatcher (&effect, effEditClose, 0, 0, nullptr, 0.0f);

    for (int i = 0; i < 5; ++i)
        host.idle();

    if (current.empty())
        result.error = "the X server refused to hand out the editor's pixels";
    else if (! writePngFile (pngPath, result.width, result.height, current))
        result.error = "cannot write " + pngPath;
    else
        result.ok = true;

    return result;
}
