#pragma once

#include <functional>
#include <string>
#include <vector>

struct AEffect;

// Opens a plug-in's editor the way a VST 2 host does: the host makes a window of its own
// (an X window on Linux, a Win32 window on Windows) and hands it to the plug-in as the
// parent, optionally after telling the plug-in its content scale; it drives the editor with
// idle calls until the picture settles (and again after each of the given clicks, in window
// pixels, made through the window system), grabs the window's pixels into a PNG file and
// closes the editor again.
class EditorScreenshot
{
public:
    struct Click
    {
        int x = 0, y = 0;
        bool rightButton = false;
    };

    struct Result
    {
        bool ok = false;
        std::string error;       // one line when not ok
        int width = 0, height = 0;
    };

    // whileOpen, when given, runs once the editor has painted itself, before the picture settles;
    // then each of the clicks is made and settles in turn. afterClicks, when given, runs
    // after the picture was grabbed, with the editor still open, once the editor has had a
    // second and a second's worth of idle turns more to finish what its clicks started.
    static Result take (AEffect& effect, float scale, const std::string& pngPath,
                        const std::function<void()>& whileOpen = {},
                        const std::vector<Click>& clicks = {},
                        const std::function<void()>& afterClicks = {});
};
