/*
 * Swaps Xlib's process-wide error handler for one that ignores every error, and puts the previous
 * handler back on destruction.
 */
#include "HostXErrorHandler.h"

#include <X11/Xlib.h>

namespace
{
int ignoreError (Display*, XErrorEvent*)
{
    return 0;
}

using Handler = int (*) (Display*, XErrorEvent*);
} // namespace

HostXErrorHandler::HostXErrorHandler()
    : previousHandler ((void*) XSetErrorHandler (ignoreError))
{
}

HostXErrorHandler::~HostXErrorHandler()
{
    XSetErrorHandler ((Handler) previousHandler);
}
