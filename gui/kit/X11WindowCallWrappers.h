#pragma once

// On X11 the editor wraps the framework's calls that create, reparent and destroy windows,
// for two things the framework does not do:
// - It gives every window it makes (the editor's own, floating windows, menus, call-out
//   boxes, tooltips) a colormap of its own and never frees it: each window that opens and
//   closes would leave one on the X server and a record of it in the process. A window's
//   colormap is freed when the window is destroyed.
// - It makes the editor's window inside the host's window and then reparents it into that
//   same window, which changes nothing but sends the host a ReparentNotify. Some hosts
//   (Ardour) adopt the window named in that event and go on moving and sizing it from more
//   than one thread, also after the editor has closed and the window is gone, until a new
//   ReparentNotify reaches the thread that reads it; a reopened editor then has them move the
//   destroyed window, and the host dies of the X error. The reparent of a window into the
//   host's window it was made in is left out: such a host adopts no window of ours, and
//   every host still finds the editor's window inside its own.
// Installed once an editor exists (the framework's X11 layer is set up then), and again for
// each editor, since the layer is made anew when all editors of the process have gone;
// elsewhere it does nothing.
class X11WindowCallWrappers
{
public:
    static void install();
};
