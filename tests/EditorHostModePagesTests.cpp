// The editor as a host opens it, once per sequencer mode: every mode draws its own page, and
// no two pages look alike.
#include "HostRun.h"
#include "XvfbDisplay.h"
#include "ModeStateFile.h"
#include "tests/GuiKitTestSupport.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"

#include <gtest/gtest.h>

namespace
{
    // The sequencer area of a 1x picture, inside the frame around it.
    const juce::Rectangle<int> sequencerArea { 210, 55, 905, 305 };

    // Every pixel is compared with the top-left one, so a single-colour (blank) image counts as
    // uniform.
    bool isUniform (const juce::Image& image)
    {
        const auto first = image.getPixelAt (0, 0);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y) != first)
                    return false;
        return true;
    }
}

TEST (EditorThroughTheVst2Entry, EachSequencerModeShowsItsOwnPage)
{
    constexpr int numModes = KwVarn2_SeqModeMainPanel::numModes;

    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    const auto folder = juce::File::createTempFile ("mode-pages");
    ASSERT_TRUE (folder.createDirectory());
    std::array<juce::Image, numModes> pages;

    for (int m = 0; m < numModes; ++m)
    {
        // Each mode gets its own saved state file.
        const auto state = stateWithMode (folder, m);
        ASSERT_TRUE (state.existsAsFile()) << m;

        const auto shot = folder.getChildFile ("mode" + juce::String (m) + ".png");
        // The command-line host loads that state into the plug-in's editor and saves a screenshot.
        const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--screenshot", shot.getFullPathName(), "--load-state",
                                    state.getFullPathName() },
                                  { "DISPLAY=" + display.name() });
        ASSERT_EQ (run.exitCode, 0) << "mode " << m << "\n" << run.output;

        const auto image = juce::ImageFileFormat::loadFrom (shot);
        ASSERT_TRUE (image.isValid()) << m;
        // A width of 1140 confirms 1x scale, so sequencerArea's 1x coordinates fit.
        ASSERT_EQ (image.getWidth(), 1140) << m;
        // createCopy gives each page its own pixels rather than a view into the loaded image.
        pages[(size_t) m] = image.getClippedImage (sequencerArea).createCopy();
    }

    for (int m = 0; m < numModes; ++m)
    {
        EXPECT_FALSE (isUniform (pages[(size_t) m])) << "mode " << m;

        // Only earlier modes are compared, so each pair is checked once: with three modes the
        // pairs are (0, 1), (0, 2) and (1, 2).
        for (int other = 0; other < m; ++other)
            EXPECT_FALSE (GuiKitTest::samePixels (pages[(size_t) m], pages[(size_t) other])) << "modes " << other << " and " << m;
    }

    // This runs only if every ASSERT above passed.
    folder.deleteRecursively();
}
