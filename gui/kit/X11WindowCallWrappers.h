#pragma once

// On X11 the editor wraps the framework's calls that create and destroy windows, for two
// things the framework does not do:
// - It gives every window it makes (the editor's own, floating windows, menus, call-out
//   boxes, tooltips) a colormap of its own and never frees it: each window that opens and
//   closes would leave one on the X server and a record of it in the process. A window's
//   colormap is freed when the window is destroyed.
// - It makes the editor's window inside the host's window, sizes it, and only then
//   reparents it into that same window. Some hosts learn of a plug-in's window from the
//   ReparentNotify alone and move the window they last learnt of on every ConfigureNotify
//   inside their own: on a reopened editor that is the previous, destroyed window, and the
//   host dies of the X error. A window made inside a window of the host's is reparented into
//   it at once, before anything moves or sizes it.
// Installed once an editor exists (the framework's X11 layer is set up then), and again for
// each editor, since the layer is made anew when all editors of the process have gone;
// elsewhere it does nothing.
class X11WindowCallWrappers
{
public:
    static void install();
};
