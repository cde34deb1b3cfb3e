#pragma once

#include <juce_core/juce_core.h>

// The user folders the plug-in reads and writes: documents (preset folders),
// application data (the settings file) and the temporary folder. Tests redirect
// all of them below a folder of their own, so they never touch the real ones.
class PlatformPaths
{
public:
    static juce::File getDocumentsFolder();
    static juce::File getTemporaryFolder();

    // The folder name handed to the settings file's options. Normally the plain
    // vendor folder, which the framework places under the application-data folder;
    // under an override an absolute path, which the framework takes as it is.
    static juce::String getSettingsFolderName();

    // While one exists, every folder above lies below `root`.
    class ScopedOverride
    {
    public:
        explicit ScopedOverride (const juce::File& root);
        ~ScopedOverride();

    private:
        juce::File previousRoot;
        JUCE_DECLARE_NON_COPYABLE (ScopedOverride)
    };

    static constexpr const char* vendorFolder = "Corvalen";
};
