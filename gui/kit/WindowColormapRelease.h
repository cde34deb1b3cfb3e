#pragma once

// On X11 the framework gives every window it makes (the editor's own, floating windows,
// menus, call-out boxes, tooltips) a colormap of its own and never frees it: each window
// that opens and closes leaves one on the X server and a record of it in the process. This
// frees a window's colormap when the window is destroyed. Installed once an editor exists
// (the framework's X11 layer is set up then), and again for each editor, since the layer
// is made anew when all editors of the process have gone; elsewhere it does nothing.
class WindowColormapRelease
{
public:
    static void install();
};
