#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (or removes it, for a null value) and restores it
// when it goes. Child processes and the framework's "~" read these at use.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (const char* variableName, const char* value)
        : name (variableName)
    {
        if (const char* current = std::getenv (variableName))
            previous = current;
        set (value);
    }

    ~ScopedEnvironmentVariable() { set (previous ? previous->c_str() : nullptr); }

    ScopedEnvironmentVariable (const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator= (const ScopedEnvironmentVariable&) = delete;

private:
    void set (const char* value)
    {
        if (value != nullptr)
            setenv (name.c_str(), value, 1);
        else
            unsetenv (name.c_str());
    }

    std::string name;
    std::optional<std::string> previous;
};
