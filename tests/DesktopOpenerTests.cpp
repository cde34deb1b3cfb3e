// Opening folders and pages goes to the desktop's opener as one argument. A fake
// opener on PATH records what it was given.
#include "gui/kit/DesktopOpener.h"

#include <gtest/gtest.h>

#if JUCE_LINUX

#include <cstdlib>

namespace
{
// The fixture puts an xdg-open script in a temporary bin folder and places that folder first on
// PATH. The script logs each argument it gets on its own line, then the argument count. It writes
// to a .part file and renames it when done, so the log appears complete or not at all.
class FakeOpener : public ::testing::Test
{
protected:
    FakeOpener()
    {
        bin.createDirectory();
        const auto script = bin.getChildFile ("xdg-open");
        script.replaceWithText ("#!/bin/sh\n"
                                "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + log.getFullPathName() + ".part\"; done\n"
                                "printf '%s\\n' \"$#\" >> \"" + log.getFullPathName() + ".part\"\n"
                                "mv \"" + log.getFullPathName() + ".part\" \"" + log.getFullPathName() + "\"\n",
                                false, false, "\n");
        script.setExecutePermission (true);

        previousPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
        // Putting bin first means the fake opener is found before any opener the system has.
        setenv ("PATH", (bin.getFullPathName() + ":" + previousPath).toRawUTF8(), 1);
    }

    ~FakeOpener() override
    {
        setenv ("PATH", previousPath.toRawUTF8(), 1);
        // Deleting the temporary folder also removes bin and the log.
        folder.getFile().deleteRecursively();
    }

    // The opener runs on its own; wait for its record (a generous bound, not a timing check).
    juce::StringArray receivedArguments()
    {
        // The wait is at most 1000 × 10 ms, about ten seconds.
        for (int i = 0; i < 1000 && ! log.existsAsFile(); ++i)
            juce::Thread::sleep (10);

        juce::StringArray lines;
        log.readLines (lines);
        // This drops the empty line that the trailing newline leaves.
        lines.removeEmptyStrings();
        return lines;
    }

    juce::TemporaryFile folder;
    // These members depend on folder, which is declared, and so built, before them.
    juce::File bin { folder.getFile().getChildFile ("bin") };
    juce::File log { folder.getFile().getChildFile ("opened.txt") };
    juce::String previousPath;
};
} // namespace

TEST_F (FakeOpener, AFolderWithShellCharactersArrivesAsOneArgument)
{
    // The name holds quotes, command substitution, backticks, a semicolon, an ampersand and a
    // double space. Expecting exactly the path plus a count of "1", and no "pwned" file, shows
    // that no shell read it.
    const auto hostile = folder.getFile().getChildFile ("it's \"$(touch pwned)\" ; `touch pwned` & a  b");
    ASSERT_TRUE (hostile.createDirectory());

    EXPECT_TRUE (DesktopOpener::openFolder (hostile));
    EXPECT_EQ (receivedArguments(), juce::StringArray (hostile.getFullPathName(), "1"));
    EXPECT_FALSE (folder.getFile().getChildFile ("pwned").exists());
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned").exists());
}

TEST_F (FakeOpener, OnlyFoldersAndWebPagesAreOpened)
{
    const auto file = folder.getFile().getChildFile ("preset.zip");
    ASSERT_TRUE (file.replaceWithText ("x"));

    // A plain file, a missing folder, an empty File, and file: or javascript: URLs are all
    // refused.
    EXPECT_FALSE (DesktopOpener::openFolder (file));
    EXPECT_FALSE (DesktopOpener::openFolder (folder.getFile().getChildFile ("missing")));
    EXPECT_FALSE (DesktopOpener::openFolder (juce::File()));
    EXPECT_FALSE (DesktopOpener::openWebPage (juce::URL ("file:///etc/passwd")));
    EXPECT_FALSE (DesktopOpener::openWebPage (juce::URL ("javascript:alert(1)")));

    EXPECT_TRUE (DesktopOpener::openWebPage (juce::URL ("https://www.example.com/a b?c=1&d=$(x)")));
    const auto received = receivedArguments();
    ASSERT_EQ (received.size(), 2);
    // Only the start is checked, since the space and the other characters may arrive encoded.
    EXPECT_TRUE (received[0].startsWith ("https://www.example.com/"));
    EXPECT_EQ (received[1], "1");
}

TEST_F (FakeOpener, WithoutAnOpenerNothingStarts)
{
    // PATH now names only a folder that doesn't exist, so no xdg-open can be found.
    setenv ("PATH", folder.getFile().getChildFile ("nowhere").getFullPathName().toRawUTF8(), 1);
    EXPECT_FALSE (DesktopOpener::openFolder (folder.getFile()));
}

#endif
