#pragma once

#include <juce_core/juce_core.h>

// Hands a folder or a web address to the desktop's default application (the file
// browser, the web browser). There is exactly one way out to the system: the
// target goes to the desktop's opener as one single argument, never through a
// shell's command line, so no character in a path or address can run anything.
class DesktopOpener
{
public:
    // Opens an existing folder. Anything else (a file, a missing path, an empty
    // text) is refused. Returns whether the opener could be started.
    static bool openFolder (const juce::File& folder);

    // Opens an http or https address; other schemes are refused.
    static bool openWebPage (const juce::URL& address);

private:
    static bool openWithDefaultApplication (const juce::String& target);
};
