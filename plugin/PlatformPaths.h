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

    // The folder that holds the settings file's vendor folder: on Linux the
    // user's configuration folder ($XDG_CONFIG_HOME when it is an absolute path,
    // else ~/.config), elsewhere the system's application-data folder.
    static juce::File getApplicationDataFolder();

    // The folder name handed to the settings file's options. On Windows the plain
    // vendor folder, which the framework places under the application-data folder;
    // on Linux and under an override an absolute path, which the framework takes
    // as it is (a plain name would become a folder in the home folder).
    static juce::String getSettingsFolderName();

    // While one exists, every folder above lies below `root`; an empty `root`
    // brings back the real folders for as long.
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
