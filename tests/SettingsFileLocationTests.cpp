// Where the settings file lies on Linux: in the user's configuration folder, made
// when the file is first saved, and nothing else appears in the home folder.
#include "ScopedEnvironmentVariable.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Each test gets a temporary folder whose home subfolder stands in for the user's home. The
// destructor deletes the whole folder again.
class SettingsFileLocation : public ::testing::Test
{
protected:
    SettingsFileLocation() { startEmpty(); }
    ~SettingsFileLocation() override { folder.getFile().deleteRecursively(); }

    void startEmpty() const
    {
        // Deleting and recreating only home means a listing starts from "home" alone.
        folder.getFile().deleteRecursively();
        home.createDirectory();
    }

    // Every file and folder below the test's folder, as sorted relative paths.
    juce::String everythingMade() const
    {
        juce::StringArray paths;
        for (const auto& entry : juce::RangedDirectoryIterator (folder.getFile(), true, "*", juce::File::findFilesAndDirectories))
            paths.add (entry.getFile().getRelativePathFrom (folder.getFile()));
        // Sorted case-sensitively, so the expected strings below have a fixed order.
        paths.sort (false);
        return paths.joinIntoString (", ");
    }

    juce::TemporaryFile folder;
    // Declared after folder so that folder is already initialised when home is derived from it;
    // homeVariable then needs home.
    const juce::File home = folder.getFile().getChildFile ("home");
    ScopedEnvironmentVariable homeVariable { "HOME", home.getFullPathName().toRawUTF8() };
    PlatformPaths::ScopedOverride realFolders { juce::File() };
};
} // namespace

TEST_F (SettingsFileLocation, TheConfigurationFolderComesFromTheVariableWhenItIsAbsolute)
{
    const auto elsewhere = folder.getFile().getChildFile ("config").getFullPathName();
    struct Case { std::optional<juce::String> variable; juce::String folder; };
    const Case cases[] = {
        { std::nullopt, home.getFullPathName() + "/.config/Corvalen" },
        { elsewhere, elsewhere + "/Corvalen" },
        { elsewhere + "/", elsewhere + "/Corvalen" },
        // Relative and empty values are ignored, "~" included: no shell expands it.
        { "relative/config", home.getFullPathName() + "/.config/Corvalen" },
        { "~/config", home.getFullPathName() + "/.config/Corvalen" },
        { "", home.getFullPathName() + "/.config/Corvalen" },
    };

    for (const auto& c : cases)
    {
        // nullptr stands for the unset case.
        ScopedEnvironmentVariable configHome ("XDG_CONFIG_HOME", c.variable ? c.variable->toRawUTF8() : nullptr);
        EXPECT_EQ (PlatformPaths::getSettingsFolderName(), c.folder) << c.variable.value_or ("(unset)");
    }
}

TEST_F (SettingsFileLocation, APlugInSavesItsSettingsThereAndReadsThemBack)
{
    struct Case { const char* variable; const char* made; };
    const Case cases[] = {
        { nullptr, "home, home/.config, home/.config/Corvalen, home/.config/Corvalen/KW-Varnolt2 free.ini" },
        { "config", "config, config/Corvalen, config/Corvalen/KW-Varnolt2 free.ini, home" },
    };

    for (const auto& c : cases)
    {
        // Each case starts from an empty tree so that one case's files do not show up in the next
        // case's listing.
        startEmpty();
        const auto variable = c.variable != nullptr ? folder.getFile().getChildFile (c.variable).getFullPathName() : juce::String();
        ScopedEnvironmentVariable configHome ("XDG_CONFIG_HOME", c.variable != nullptr ? variable.toRawUTF8() : nullptr);

        {
            Kwvarnolt2_freeAudioProcessor processor;
            // Constructing the processor creates no file or folder.
            EXPECT_EQ (everythingMade(), "home");
            // Editing the MIDI map saves the settings at once.
            processor.midiMapState.setProperty ("midimap_snap", 50, nullptr);
        }
        // The processor has been destroyed by now; the listing shows what the save created.
        EXPECT_EQ (everythingMade(), c.made);

        Kwvarnolt2_freeAudioProcessor reopened;
        // A new processor reads the saved 50 back into snapshotZoneBase, which proves the file is
        // both written and found.
        EXPECT_EQ (reopened.snapshotChainerData.snapshotZoneBase.load(), 50) << c.made;
    }
}
