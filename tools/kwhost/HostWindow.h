#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct AEffect;
// Xlib's types, named here without its macros (Bool, None, Status...), which clash with
// other libraries' names in the files that include this one.
typedef struct _XDisplay Display;

// The X window of the host's own that a plug-in's editor opens in, as a Linux VST 2 host
// makes it, and the host's side of the editor's life: its idle calls, clicks made through
// the X server, following the editor's size, and grabbing the window's pixels.
class HostWindow
{
public:
    explicit HostWindow (AEffect& effect);
    ~HostWindow();

    HostWindow (const HostWindow&) = delete;
    HostWindow& operator= (const HostWindow&) = delete;

    // Opens the display, makes the window of that size and waits until it is shown; on
    // failure returns false and sets `error` to one line.
    bool open (int w, int h, std::string& error);

    // A pointer resting over the editor would light what it hovers and show its tooltip,
    // so that two pictures of one state could differ: it goes to a corner of the screen
    // outside the window before the editor opens (and stays where it is when the window
    // covers every corner).
    void movePointerAway();

    bool waitForMapping (std::chrono::steady_clock::duration patience);

    // One turn of a host's idle loop: the plug-in's editor, then the host window's events.
    void idle();

    // A click at a point of the window, made by the X server as if a user's mouse moved
    // there and clicked: the editor sees the pointer arrive, press and release.
    void click (int x, int y, bool rightButton);

    // This host does not offer "sizeWindow": while the editor is open it follows the
    // editor's size itself.
    void followEditorSize();

    bool editorSize (int& w, int& h);

    // The window's pixels as RGB rows; empty when X refuses the grab.
    std::vector<uint8_t> grab();
    // Only the given rows of the window's pixels.
    std::vector<uint8_t> grabRows (int firstRow, int numRows);

    // Whether a grab shows one colour only, as the window does before the editor painted.
    static bool isOneColour (const std::vector<uint8_t>& rgb);

    AEffect& effect;
    Display* display = nullptr;
    unsigned long window = 0;   // an X Window
    int width = 0, height = 0;

private:
    void* previousHandler = nullptr;   // the process's X error handler before this window's
};
