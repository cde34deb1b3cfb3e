#include "plugin/PlatformPaths.h"

namespace
{
juce::File& overrideRoot()
{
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

juce::String PlatformPaths::getSettingsFolderName()
{
    return overridden() ? overrideRoot().getChildFile ("AppData").getChildFile (vendorFolder).getFullPathName()
                        : juce::String (vendorFolder);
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
