#include "gui/kit/DesktopOpener.h"

#if JUCE_WINDOWS
 #ifndef NOMINMAX
  #define NOMINMAX
 #endif
 #include <windows.h>
 #include <shellapi.h>
#elif JUCE_LINUX || JUCE_BSD
 #include <cerrno>
 #include <string>
 #include <sys/types.h>
 #include <sys/wait.h>
 #include <unistd.h>
extern char** environ;
#endif

bool DesktopOpener::openFolder (const juce::File& folder)
{
    if (folder == juce::File() || ! folder.isDirectory())
        return false;

    return openWithDefaultApplication (folder.getFullPathName());
}

bool DesktopOpener::openWebPage (const juce::URL& address)
{
    const auto text = address.toString (true);
    if (! (text.startsWithIgnoreCase ("https://") || text.startsWithIgnoreCase ("http://")))
        return false;

    return openWithDefaultApplication (text);
}

#if JUCE_WINDOWS

bool DesktopOpener::openWithDefaultApplication (const juce::String& target)
{
    // No verb, no parameters, no working folder: the shell's default action on
    // the one path or address.
    const auto result = (INT_PTR) ShellExecuteW (nullptr, nullptr, target.toWideCharPointer(),
                                                 nullptr, nullptr, SW_SHOWDEFAULT);
    return result > 32;
}

#elif JUCE_LINUX || JUCE_BSD

namespace
{
// The desktop's opener as the user's PATH finds it, or an empty text.
std::string findDesktopOpener()
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/local/bin:/usr/bin:/bin");

    for (const auto& folder : juce::StringArray::fromTokens (path, ":", {}))
    {
        if (folder.isEmpty())
            continue;

        const auto candidate = juce::File::createFileWithoutCheckingPath (folder).getChildFile ("xdg-open").getFullPathName();
        if (access (candidate.toRawUTF8(), X_OK) == 0)
            return candidate.toStdString();
    }

    return {};
}
} // namespace

bool DesktopOpener::openWithDefaultApplication (const juce::String& target)
{
    auto program = findDesktopOpener();
    if (program.empty() || target.isEmpty())
        return false;

    // Folders arrive as absolute paths and addresses with their scheme, so the
    // argument never starts with '-' and is never taken for an option.
    std::string programName = "xdg-open";
    std::string argument = target.toStdString();
    char* const argv[] = { programName.data(), argument.data(), nullptr };

    // Everything the child needs is prepared above: after fork it only makes
    // async-signal-safe calls. The middle process exits at once, so the opener
    // runs on without leaving a zombie in the host, and the host never waits for it.
    const pid_t child = fork();
    if (child < 0)
        return false;

    if (child == 0)
    {
        const pid_t grandchild = fork();
        if (grandchild == 0)
        {
            setsid();
            execve (program.c_str(), argv, environ);
            _exit (127);
        }
        _exit (grandchild < 0 ? 1 : 0);
    }

    int status = 0;
    while (waitpid (child, &status, 0) < 0)
        if (errno != EINTR)
            return false;

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}

#else

bool DesktopOpener::openWithDefaultApplication (const juce::String& target)
{
    // The framework opens documents here through the workspace API, not a shell.
    return juce::Process::openDocument (target, {});
}

#endif
