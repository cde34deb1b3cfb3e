// The host window of a Windows VST 2 host: a top-level window of the host's own whose
// content area the plug-in's editor fills as a child window. The host pumps the thread's
// messages (the plug-in's framework runs its own message handling on them), clicks through
// the system's input queue, and copies the content area from the window's device context
// into a bitmap of its own.
#include "EditorHostWindow.h"

#include <windows.h>

namespace
{
const wchar_t* const hostWindowClass = L"kwhostEditorHost";
constexpr DWORD hostWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The host window draws nothing of its own (the editor covers it) and stays open until the
// host has closed the editor, whatever a user does with its title bar.
LRESULT CALLBACK hostWindowProcedure (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        return 0;

    return DefWindowProcW (window, message, wParam, lParam);
}

// The outer size of a host window whose content area has the given size.
SIZE frameSizeFor (int width, int height)
{
    RECT frame { 0, 0, width, height };
    AdjustWindowRectEx (&frame, hostWindowStyle, FALSE, 0);
    return { frame.right - frame.left, frame.bottom - frame.top };
}

void sendMouseInput (DWORD flags)
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput (1, &input, sizeof (input));
}
} // namespace

class Win32EditorHostWindow final : public EditorHostWindow
{
public:
    using EditorHostWindow::EditorHostWindow;

    ~Win32EditorHostWindow() override
    {
        if (window != nullptr)
        {
            DestroyWindow (window);
            dispatchEvents();
        }
    }

    bool open (int w, int h, std::string& error) override
    {
        const auto instance = GetModuleHandleW (nullptr);
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof (windowClass);
        windowClass.lpfnWndProc = hostWindowProcedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW (nullptr, MAKEINTRESOURCEW (32512));   // the standard arrow
        windowClass.hbrBackground = (HBRUSH) GetStockObject (BLACK_BRUSH);
        windowClass.lpszClassName = hostWindowClass;

        if (RegisterClassExW (&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        {
            error = "cannot register the host window's class (error " + std::to_string ((unsigned long) GetLastError()) + ")";
            return false;
        }

        // At the screen's top left, so that the whole window is on the screen.
        const auto frame = frameSizeFor (w, h);
        window = CreateWindowExW (0, hostWindowClass, L"kwhost", hostWindowStyle, 0, 0, frame.cx, frame.cy,
                                  nullptr, nullptr, instance, nullptr);

        if (window == nullptr)
        {
            error = "cannot create the host window (error " + std::to_string ((unsigned long) GetLastError()) + ")";
            return false;
        }

        width = w;
        height = h;
        ShowWindow (window, SW_SHOWNORMAL);
        SetForegroundWindow (window);
        UpdateWindow (window);
        dispatchEvents();

        if (! IsWindowVisible (window))
        {
            error = "the host window was never shown";
            return false;
        }

        movePointerAway();
        return true;
    }

    void* parentHandle() const override { return (void*) window; }

    void movePointerAway() override
    {
        RECT frame {};
        if (! GetWindowRect (window, &frame))
            return;

        const int right = GetSystemMetrics (SM_CXSCREEN) - 1, bottom = GetSystemMetrics (SM_CYSCREEN) - 1;
        const POINT corners[4] = { { right, bottom }, { 0, bottom }, { right, 0 }, { 0, 0 } };

        for (const auto& corner : corners)
        {
            if (! PtInRect (&frame, corner))
            {
                SetCursorPos (corner.x, corner.y);
                dispatchEvents();
                return;
            }
        }
    }

    std::vector<uint8_t> grab() override
    {
        // The window system is asked to have the whole window painted now. A plug-in's
        // framework may leave the painting of what it invalidated to a vertical-blank
        // signal of the graphics driver, which a system without one never sends; a host
        // that repaints its window before it reads it sees the editor as it stands.
        RedrawWindow (window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        dispatchEvents();

        BITMAPINFO format {};
        format.bmiHeader.biSize = sizeof (format.bmiHeader);
        format.bmiHeader.biWidth = width;
        format.bmiHeader.biHeight = -height;   // rows from the top
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;

        std::vector<uint8_t> rgb;
        const HDC windowContext = GetDC (window);
        if (windowContext == nullptr)
            return rgb;

        void* bits = nullptr;
        const HDC copyContext = CreateCompatibleDC (windowContext);
        const HBITMAP bitmap = CreateDIBSection (windowContext, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

        if (copyContext != nullptr && bitmap != nullptr && bits != nullptr)
        {
            const auto previous = SelectObject (copyContext, bitmap);
            const bool copied = BitBlt (copyContext, 0, 0, width, height, windowContext, 0, 0, SRCCOPY | CAPTUREBLT) != 0;
            GdiFlush();

            if (copied)
            {
                // Each pixel of the bitmap is blue, green, red and an unused byte.
                const auto* pixel = static_cast<const uint8_t*> (bits);
                const size_t count = (size_t) width * (size_t) height;
                rgb.resize (count * 3);

                for (size_t i = 0; i < count; ++i, pixel += 4)
                {
                    rgb[i * 3] = pixel[2];
                    rgb[i * 3 + 1] = pixel[1];
                    rgb[i * 3 + 2] = pixel[0];
                }
            }

            SelectObject (copyContext, previous);
        }

        if (bitmap != nullptr)
            DeleteObject (bitmap);
        if (copyContext != nullptr)
            DeleteDC (copyContext);
        ReleaseDC (window, windowContext);
        return rgb;
    }

    int windowsInside (bool shownOnly) const override
    {
        int found = 0;
        for (HWND child = GetWindow (window, GW_CHILD); child != nullptr; child = GetWindow (child, GW_HWNDNEXT))
            if (! shownOnly || IsWindowVisible (child))
                ++found;
        return found;
    }

protected:
    void dispatchEvents() override
    {
        MSG message {};
        while (PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage (&message);
            DispatchMessageW (&message);
        }
    }

    void resizeContent (int w, int h) override
    {
        const auto frame = frameSizeFor (w, h);
        SetWindowPos (window, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        dispatchEvents();
    }

    void movePointerTo (int x, int y) override
    {
        POINT point { x, y };
        ClientToScreen (window, &point);
        SetCursorPos (point.x, point.y);
    }

    void setButton (bool rightButton, bool down) override
    {
        if (rightButton)
            sendMouseInput (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
        else
            sendMouseInput (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    }

private:
    HWND window = nullptr;
};

std::unique_ptr<EditorHostWindow> EditorHostWindow::create (AEffect& effect)
{
    return std::make_unique<Win32EditorHostWindow> (effect);
}
