#pragma once

#include <vector>

typedef struct _XDisplay Display;

// The test's own connection to the X server, which looks at windows as any client can: how
// many there are, below one window or on the whole screen, and whether a few rows of one
// show more than one colour (an editor that painted) or one only (the host's empty window).
class WindowProbe
{
public:
    WindowProbe();
    ~WindowProbe();

    WindowProbe (const WindowProbe&) = delete;
    WindowProbe& operator= (const WindowProbe&) = delete;

    bool isConnected() const noexcept { return display != nullptr; }

    int windowsBelow (unsigned long window) const;
    int windowsOnScreen() const;

    // Rows from firstRow on, across the window's width; false also when X refuses them.
    bool showsMoreThanOneColour (unsigned long window, int width, int firstRow, int numRows) const;

private:
    Display* display = nullptr;
};
