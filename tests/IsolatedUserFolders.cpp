// Every test in this binary (and every plug-in instance a test starts through our
// host) sees its own documents, application-data and temporary folders, so no
// test reads or writes the real user's settings or presets.
#include "plugin/PlatformPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

        // Child processes (the command-line host) resolve "~" through HOME.
        const char* home = std::getenv ("HOME");
        previousHome = home != nullptr ? home : "";
        setenv ("HOME", root.getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        setenv ("HOME", previousHome.toRawUTF8(), 1);
        pathOverride.reset();
        root.deleteRecursively();
    }

private:
    juce::File root;
    juce::String previousHome;
    std::unique_ptr<PlatformPaths::ScopedOverride> pathOverride;
};

[[maybe_unused]] auto* const isolatedFolders = ::testing::AddGlobalTestEnvironment (new IsolatedUserFolders);
} // namespace
