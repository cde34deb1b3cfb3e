#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AEffect;

// The window a host makes for a plug-in's editor and hands to it as the parent, with what
// an editor screenshot needs of it: a turn of the host's idle loop, following the editor's
// size, clicks made through the window system, and the window's pixels. One implementation
// per window system (X11 on Linux, Win32 on Windows), each in a file of its own.
class EditorHostWindow
{
public:
    explicit EditorHostWindow (AEffect& effect) : effect (effect) {}
    virtual ~EditorHostWindow() = default;

    EditorHostWindow (const EditorHostWindow&) = delete;
    EditorHostWindow& operator= (const EditorHostWindow&) = delete;

    // The window system's window for this platform.
    static std::unique_ptr<EditorHostWindow> create (AEffect& effect);

    // Shows a window with a content area of the given size; false with a one-line reason
    // when the window system refuses.
    virtual bool open (int width, int height, std::string& error) = 0;

    // What the plug-in receives with effEditOpen: the window system's handle of the window.
    virtual void* parentHandle() const = 0;

    // A pointer resting over the editor would light what it hovers and show its tooltip,
    // so that two pictures of one state could differ: it goes to a corner of the screen
    // outside the window (and stays where it is when the window covers every corner).
    virtual void movePointerAway() = 0;

    // The content area's pixels as 8-bit RGB rows from the top; empty when the window
    // system refuses to hand them out.
    virtual std::vector<uint8_t> grab() = 0;

    // How many windows the host's window holds now (all of them, or only the shown ones), as
    // the window system answers.
    virtual int windowsInside (bool shownOnly) const = 0;

    // From now on the host keeps what the window system reports to it of the windows inside
    // its window, a line each in the order reported: a window "created", "reparented",
    // "configured", "mapped", "unmapped" or "destroyed". Where the window system reports no
    // such thing to a host (Windows), nothing is kept.
    virtual void keepEventsInside() {}

    // What was kept since the last call.
    virtual std::vector<std::string> takeEventsInside() { return {}; }

    // One turn of a host's idle loop: the plug-in's editor, then the window system's events.
    void idle();

    // A click at a point of the content area, made by the window system as if a user's mouse
    // moved there and clicked: the editor sees the pointer arrive, press and release.
    void click (int x, int y, bool rightButton);

    // This host does not offer "sizeWindow": while the editor is open it follows the
    // editor's size itself.
    void followEditorSize();

    // The size the editor asks for; false when it reports none.
    bool editorSize (int& w, int& h) const;

    int getWidth() const noexcept { return width; }
    int getHeight() const noexcept { return height; }

protected:
    virtual void dispatchEvents() = 0;
    virtual void resizeContent (int w, int h) = 0;
    virtual void movePointerTo (int x, int y) = 0;   // a point of the content area
    virtual void setButton (bool rightButton, bool down) = 0;

    AEffect& effect;
    int width = 0, height = 0;
};
