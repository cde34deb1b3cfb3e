#pragma once

#include <string>

// The name of the X server the framework's windows are on. The framework connects once, to
// the server DISPLAY names at the time; a test that points DISPLAY elsewhere later leaves its
// windows where they were. Empty where the framework has no connection.
std::string frameworkXDisplayName();
