// The editor's window on an X display gives its colormap back to the server when it closes:
// the framework gives each window a colormap of its own, and an editor opened and closed
// through a whole session would otherwise leave one behind per opening, on the server and
// in the process.
#include "EditorTestFixture.h"
#include "FrameworkXDisplay.h"
#include "HostXErrorHandler.h"
#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <X11/Xlib.h>

namespace
{
int lastColormapError = 0;

int rememberError (Display*, XErrorEvent* event)
{
    lastColormapError = event->error_code;
    return 0;
}

// A connection of the test's own, which asks the server the framework's windows are on
// about colormaps, as any client can.
struct ServerQuestions
{
    ServerQuestions() : display (XOpenDisplay (frameworkXDisplayName().c_str())) {}
    ~ServerQuestions()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    Colormap colormapOf (juce::Component& window) const
    {
        XWindowAttributes attributes {};
        if (auto* peer = window.getPeer())
            if (XGetWindowAttributes (display, (Window) peer->getNativeHandle(), &attributes) != 0)
                return attributes.colormap;
        return None;
    }

    bool serverKnows (Colormap colormap) const
    {
        XSync (display, False);
        lastColormapError = 0;
        const auto previous = XSetErrorHandler (rememberError);
        XColor colour {};
        XQueryColor (display, colormap, &colour);
        XSync (display, False);
        XSetErrorHandler (previous);
        return lastColormapError != BadColor;
    }

    Display* display;
};
} // namespace

TEST (EditorWindowOnX11, AClosedEditorLeavesNoColormapOnTheServer)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display: no window is opened";

    HostXErrorHandler xErrors;
    ServerQuestions server;
    ASSERT_NE (server.display, nullptr);

    // Twice: the second window is made after the first one's colormap went.
    for (int opening = 1; opening <= 2; ++opening)
    {
        SCOPED_TRACE ("opening " + std::to_string (opening));
        EditorFixture fixture;
        fixture.editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        fixture.editor->setVisible (true);

        const auto colormap = server.colormapOf (*fixture.editor);
        ASSERT_NE (colormap, (Colormap) None);
        ASSERT_NE (colormap, DefaultColormap (server.display, DefaultScreen (server.display)));
        EXPECT_TRUE (server.serverKnows (colormap));

        fixture.editor.reset();
        EXPECT_TRUE (runMessageLoopUntil ([&] { return ! server.serverKnows (colormap); }, 5000));
    }
}
