// The editor as a host opens it: through the plug-in's VST 2 entry, in an X window that the
// command-line host makes and hands over as the parent, at the content scale the host tells.
#include "HostRun.h"
#include "XvfbDisplay.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

#include <set>

TEST (EditorThroughTheVst2Entry, OpensDrawsAndClosesAtOneAndTwoTimesScale)
{
    XvfbDisplay display (2600, 1600);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    // A state with the bottom panel hidden opens the editor shortened.
    const auto folder = juce::File::createTempFile ("editor-shots");
    ASSERT_TRUE (folder.createDirectory());
    const auto hiddenState = folder.getChildFile ("bottom-hidden.chunk");
    {
        Kwvarnolt2_freeAudioProcessor processor;
        processor.uiStateTree.setProperty ("bottompanel", false, nullptr);
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        ASSERT_TRUE (hiddenState.replaceWithData (chunk.getData(), chunk.getSize()));
    }

    struct Case { const char* scale; bool bottomHidden; int width, height; };
    const Case cases[] = { { "1", false, 1140, 650 }, { "2", false, 2280, 1300 }, { "1", true, 1140, 451 } };

    for (const auto& c : cases)
    {
        const auto shot = folder.getChildFile (juce::String ("editor-") + c.scale + (c.bottomHidden ? "-hidden" : "") + ".png");
        juce::StringArray arguments { KW_TEST_PLUGIN_PATH, "--screenshot", shot.getFullPathName(), "--editor-scale", c.scale };
        if (c.bottomHidden)
            arguments.addArray ({ "--load-state", hiddenState.getFullPathName() });

        const auto run = runHost (arguments, { "DISPLAY=" + display.name() });
        const auto where = juce::String ("scale ") + c.scale + (c.bottomHidden ? ", bottom panel hidden" : "");
        ASSERT_EQ (run.exitCode, 0) << where << "\n" << run.output;
        EXPECT_TRUE (run.output.contains ("editor: " + juce::String (c.width) + " x " + juce::String (c.height))) << run.output;

        const auto image = juce::ImageFileFormat::loadFrom (shot);
        ASSERT_TRUE (image.isValid()) << where;
        EXPECT_EQ (image.getWidth(), c.width) << where;
        EXPECT_EQ (image.getHeight(), c.height) << where;

        // Not blank: the menu bar's buttons, names and icons are drawn over the background.
        std::set<juce::uint32> colours;
        for (int y = 0; y < image.getHeight(); y += 2)
            for (int x = 0; x < image.getWidth(); x += 2)
                colours.insert (image.getPixelAt (x, y).getARGB());

        EXPECT_GT (colours.size(), 20u) << where;

        const int s = c.width / 1140;
        EXPECT_EQ (image.getPixelAt (3 * s, 12 * s).getARGB(), 0xff616263u) << where;
        EXPECT_NE (image.getPixelAt (286 * s, 12 * s).getARGB(), 0xff616263u) << where << ": the Menu button";
        EXPECT_EQ (image.getPixelAt (600 * s, 300 * s).getARGB(), 0xff616263u) << where;
    }

    folder.deleteRecursively();
}
