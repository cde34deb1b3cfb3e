#pragma once

// Xlib reports errors through one handler per process, and its default handler ends the
// process. A plug-in leaves that handler to its host, and hosts replace it; a test that
// puts an editor on the desktop stands in for the host and replaces it too, for as long
// as this object lives. On a display without a window manager the framework's windows
// name properties the server does not know yet, which the default handler would end on.
class HostXErrorHandler
{
public:
    HostXErrorHandler();
    ~HostXErrorHandler();

    HostXErrorHandler (const HostXErrorHandler&) = delete;
    HostXErrorHandler& operator= (const HostXErrorHandler&) = delete;

private:
    void* previousHandler = nullptr;
};
