/*
 * Resolves the user folders either from the platform or, while an override root is set, from fixed
 * child folders of that root (Documents, Temp, AppData). A single function-local static File holds
 * the root, and an empty File means no override is active. ScopedOverride swaps a root in and puts
 * the previous one back on destruction, so nested overrides unwind in reverse order.
 */
#include "plugin/PlatformPaths.h"

#include <cstdlib>

namespace
{
juce::File& overrideRoot()
{
    // Function-local, so it is constructed on first use, whatever order static objects start up
    // in.
    static juce::File root;
    return root;
}

bool overridden() { return overrideRoot() != juce::File(); }
} // namespace

juce::File PlatformPaths::getDocumentsFolder()
{
    return overridden() ? overrideRoot().getChildFile ("Documents")
                        : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

juce::File PlatformPaths::getTemporaryFolder()
{
    return overridden() ? overrideRoot().getChildFile ("Temp")
                        : juce::File::getSpecialLocation (juce::File::tempDirectory);
}

juce::File PlatformPaths::getApplicationDataFolder()
{
    if (overridden())
        return overrideRoot().getChildFile ("AppData");

   #if JUCE_LINUX
    // The framework's application-data folder on Linux is looked up in
    // ~/.config/user-dirs.dirs, which never names it; the variable is what Linux
    // programs follow, and a relative value is to be ignored.
    const char* configHome = std::getenv ("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/')
        return juce::File (juce::CharPointer_UTF8 (configHome));
    return juce::File ("~/.config");
   #else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
   #endif
}

juce::String PlatformPaths::getSettingsFolderName()
{
   #if ! JUCE_LINUX
    if (! overridden())
        return vendorFolder;
   #endif
    // With an override at /tmp/t, every platform gets the absolute path /tmp/t/AppData/Corvalen.
    return getApplicationDataFolder().getChildFile (vendorFolder).getFullPathName();
}

PlatformPaths::ScopedOverride::ScopedOverride (const juce::File& root)
    : previousRoot (overrideRoot())
{
    overrideRoot() = root;
}

PlatformPaths::ScopedOverride::~ScopedOverride()
{
    overrideRoot() = previousRoot;
}
