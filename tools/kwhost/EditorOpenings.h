#pragma once

#include <functional>
#include <string>
#include <vector>

struct AEffect;

// Opens a plug-in's editor in a window of the host's own and closes it again, as often as
// asked, the way a user closes and reopens it: each opening waits until the window system
// shows a window of the editor's inside the host's, each closing until none is left there,
// idling the editor all the while. After each opening and closing it hands on what the
// window system reported to the host of the windows inside its window meanwhile.
class EditorOpenings
{
public:
    struct Result
    {
        bool ok = false;
        std::string error;   // one line when not ok
        int width = 0, height = 0;
    };

    using Report = std::function<void (int opening, const std::vector<std::string>& eventsInside)>;

    static Result run (AEffect& effect, int openings, const Report& report);
};
