/*
 * Opens and closes a plug-in's editor in one host window a given number of times, checking each
 * time that the editor's window appears inside and is gone after closing. The window is sized from
 * the editor's reported size before any opening, and its events are kept from then on. Each
 * opening's events go to the report, and the first failure ends the run with an error.
 */
#include "EditorOpenings.h"
#include "EditorHostWindow.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <chrono>
#include <thread>

namespace
{
// Idles as a host does until the condition holds; false when it still does not after a
// while far longer than any editor takes, even on a busy machine.
template <typename Condition>
bool idleUntil (EditorHostWindow& host, Condition condition)
{
    // The deadline is fixed once per wait, so each wait lasts at most about 30 seconds however
    // long a turn takes.
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds (30);
         std::chrono::steady_clock::now() < giveUp;)
    {
        host.idle();
        if (condition())
            return true;
        std::this_thread::sleep_for (std::chrono::milliseconds (16));
    }
    return false;
}
} // namespace

EditorOpenings::Result EditorOpenings::run (AEffect& effect, int openings, const Report& report)
{
    Result result;

    if ((effect.flags & effFlagsHasEditor) == 0)
    {
        result.error = "the plug-in has no editor";
        return result;
    }

    const auto window = EditorHostWindow::create (effect);
    auto& host = *window;

    if (! host.editorSize (result.width, result.height))
    {
        result.error = "the plug-in reports no editor size";
        return result;
    }

    if (! host.open (result.width, result.height, result.error))
        return result;

    host.keepEventsInside();

    for (int opening = 1; opening <= openings; ++opening)
    {
        effect.dispatcher (&effect, effEditOpen, 0, 0, host.parentHandle(), 0.0f);
        // Shown needs a visible window inside; gone below needs none at all, so a hidden leftover
        // still counts as staying.
        const bool shown = idleUntil (host, [&host] { return host.windowsInside (true) > 0; });
        effect.dispatcher (&effect, effEditClose, 0, 0, nullptr, 0.0f);
        const bool gone = idleUntil (host, [&host] { return host.windowsInside (false) == 0; });

        // Reported before the check, so the events of a failed opening are seen too.
        report (opening, host.takeEventsInside());

        if (! shown || ! gone)
        {
            result.error = "opening " + std::to_string (opening) + ": the editor's window "
                           + (shown ? "stayed in the host's window after the editor was closed"
                                    : "was never shown in the host's window");
            return result;
        }
    }

    result.ok = true;
    return result;
}
