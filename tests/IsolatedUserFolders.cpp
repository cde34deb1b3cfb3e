// Every test in this binary (and every plug-in instance a test starts through our
// host) sees its own documents, application-data and temporary folders, so no
// test reads or writes the real user's settings or presets.
#include "ScopedEnvironmentVariable.h"

#include "plugin/PlatformPaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class IsolatedUserFolders : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Test processes run side by side: each gets a folder of its own.
        root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getChildFile ("kw-tests-home-" + juce::Uuid().toString());
        const auto created = root.createDirectory();
        ASSERT_TRUE (created.wasOk()) << created.getErrorMessage();
        pathOverride = std::make_unique<PlatformPaths::ScopedOverride> (root);

        // Child processes (the command-line host) resolve "~" through HOME and the
        // settings folder through XDG_CONFIG_HOME: unset, it lies below HOME too.
        home = std::make_unique<ScopedEnvironmentVariable> ("HOME", root.getFullPathName().toRawUTF8());
        configHome = std::make_unique<ScopedEnvironmentVariable> ("XDG_CONFIG_HOME", nullptr);
    }

    void TearDown() override
    {
        configHome.reset();
        home.reset();
        pathOverride.reset();
        root.deleteRecursively();
    }

private:
    juce::File root;
    std::unique_ptr<PlatformPaths::ScopedOverride> pathOverride;
    std::unique_ptr<ScopedEnvironmentVariable> home, configHome;
};

[[maybe_unused]] auto* const isolatedFolders = ::testing::AddGlobalTestEnvironment (new IsolatedUserFolders);
} // namespace
