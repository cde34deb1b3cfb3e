/*
 * Platform-independent half of the editor's host window: each turn calls the plug-in's idle and
 * then the subclass's event dispatch, while resizing, pointer moves and button presses go through
 * the per-platform overrides.
 */
#include "EditorHostWindow.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <chrono>
#include <thread>

void EditorHostWindow::idle()
{
    effect.dispatcher (&effect, effEditIdle, 0, 0, nullptr, 0.0f);
    dispatchEvents();
}

void EditorHostWindow::click (int x, int y, bool rightButton)
{
    // Five turns of about 16 ms between steps let the editor see the move, press and release one
    // at a time.
    const auto idleFor = [this] (int turns)
    {
        for (int i = 0; i < turns; ++i)
        {
            idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (16));
        }
    };

    movePointerTo (x, y);
    idleFor (5);
    setButton (rightButton, true);
    idleFor (5);
    setButton (rightButton, false);
    idleFor (5);
}

void EditorHostWindow::followEditorSize()
{
    int w = 0, h = 0;
    // Resizes only on a change, so a missing size or an unchanged one leaves the window as it is.
    if (editorSize (w, h) && (w != width || h != height))
    {
        resizeContent (w, h);
        width = w;
        height = h;
    }
}

bool EditorHostWindow::editorSize (int& w, int& h) const
{
    ERect* rect = nullptr;
    effect.dispatcher (&effect, effEditGetRect, 0, 0, &rect, 0.0f);

    if (rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top)
        return false;

    w = rect->right - rect->left;
    h = rect->bottom - rect->top;
    return true;
}
