// The sequencer panels as a host shows them: the plug-in loaded through its VST 2
// entry with a state that chooses the sequencer mode, played for a while, then its editor
// opened in an X window and photographed.
#include "HostRun.h"
#include "XvfbDisplay.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

namespace
{
    juce::File stateWithMode (const juce::File& folder, int mode)
    {
        Kwvarnolt2_freeAudioProcessor processor;
        auto* parameter = processor.getValueTreeState().getParameter ("seq_mode");
        parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) mode));
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        const auto file = folder.getChildFile ("mode" + juce::String (mode) + ".chunk");
        file.replaceWithData (chunk.getData(), chunk.getSize());
        return file;
    }

    // The smallest rectangle holding every pixel in which two pictures differ, looked for
    // within the given area only (or everywhere).
    juce::Rectangle<int> differenceBetween (const juce::Image& a, const juce::Image& b,
                                            juce::Rectangle<int> within = { 0, 0, 1 << 16, 1 << 16 })
    {
        juce::Rectangle<int> area;
        bool any = false;
        within = within.getIntersection ({ juce::jmin (a.getWidth(), b.getWidth()), juce::jmin (a.getHeight(), b.getHeight()) });

        for (int y = within.getY(); y < within.getBottom(); ++y)
            for (int x = within.getX(); x < within.getRight(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                {
                    const juce::Rectangle<int> pixel (x, y, 1, 1);
                    area = any ? area.getUnion (pixel) : pixel;
                    any = true;
                }

        return area;
    }

    // The editor's picture with the sequencer in a mode, the host playing as the play
    // option ("--bars" before the editor opens, "--screenshot-playing" while it shows) asks.
    juce::Image shootEditor (const XvfbDisplay& display, const juce::File& folder, int mode, const char* playOption,
                             const char* bars)
    {
        const auto shot = folder.getChildFile ("mode" + juce::String (mode) + playOption + bars + ".png");
        const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--load-state", stateWithMode (folder, mode).getFullPathName(),
                                    playOption, bars, "--screenshot", shot.getFullPathName() },
                                  { "DISPLAY=" + display.name() });
        EXPECT_EQ (run.exitCode, 0) << run.output;
        return juce::ImageFileFormat::loadFrom (shot);
    }
}

TEST (SeqPanelsThroughTheVst2Entry, TheModeShowsItsPanelAndAPlayingTransportMovesTheLitStep)
{
    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    const auto folder = juce::File::createTempFile ("seq-panel-shots");
    ASSERT_TRUE (folder.createDirectory());

    auto shoot = [&] (int mode, const char* bars) { return shootEditor (display, folder, mode, "--bars", bars); };

    const auto acidEarly = shoot (0, "0.25"), acidLate = shoot (0, "0.5");
    const auto step16Early = shoot (3, "0.25"), step16Late = shoot (3, "0.5");

    for (const auto* image : { &acidEarly, &acidLate, &step16Early, &step16Late })
        ASSERT_TRUE (image->isValid());

    // Each mode shows its own panel across the sequencer area.
    const auto panels = differenceBetween (acidEarly, step16Early);
    EXPECT_GT (panels.getWidth(), 500);
    EXPECT_GT (panels.getHeight(), 200);

    // Playing on moves the lit step: in the upper rows of the sequencer panel only the LED row
    // changes, in two cells some way apart. (Lower down, the modulation tiles show their
    // running signals, so they differ too.)
    const auto upperRows = panels.withHeight (120);
    const std::pair<const juce::Image*, const juce::Image*> runs[] = { { &acidEarly, &acidLate }, { &step16Early, &step16Late } };

    for (const auto& [early, late] : runs)
    {
        const auto moved = differenceBetween (*early, *late, upperRows);
        EXPECT_FALSE (moved.isEmpty());
        EXPECT_LT (moved.getHeight(), 40) << moved.toString();
        EXPECT_GT (moved.getWidth(), 3 * 45) << moved.toString();
    }

    folder.deleteRecursively();
}

TEST (SeqPanelsThroughTheVst2Entry, TheM5816AndDarkPanelsLightTheStepsOfATransportPlayingWhileTheyShow)
{
    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    const auto folder = juce::File::createTempFile ("seq-panel-shots");
    ASSERT_TRUE (folder.createDirectory());

    // The Dark lamps follow steps that arrive while the panel shows, so the host plays with
    // the editor open.
    auto shoot = [&] (int mode, const char* bars) { return shootEditor (display, folder, mode, "--screenshot-playing", bars); };

    const auto m5816Early = shoot (2, "0.1"), m5816Late = shoot (2, "0.35");
    const auto darkEarly = shoot (1, "0.1"), darkLate = shoot (1, "0.35");

    for (const auto* image : { &m5816Early, &m5816Late, &darkEarly, &darkLate })
        ASSERT_TRUE (image->isValid());

    // The two modes show their own strips and panels.
    const auto panels = differenceBetween (m5816Early, darkEarly);
    EXPECT_GT (panels.getWidth(), 500);
    EXPECT_GT (panels.getHeight(), 200);

    // Playing on moves the lit step: on the M5816 panel within its LED row, on the Dark panel
    // from one step unit's lamp to another's in the upper row. (The modulation tiles below
    // show their running signals, so only the upper rows are compared.)
    const auto upperRows = panels.withHeight (120);
    const auto m5816Moved = differenceBetween (m5816Early, m5816Late, upperRows);
    EXPECT_FALSE (m5816Moved.isEmpty());
    EXPECT_LT (m5816Moved.getHeight(), 40) << m5816Moved.toString();
    EXPECT_GT (m5816Moved.getWidth(), 3 * 45) << m5816Moved.toString();

    const auto darkMoved = differenceBetween (darkEarly, darkLate, upperRows);
    EXPECT_FALSE (darkMoved.isEmpty());
    EXPECT_LT (darkMoved.getHeight(), 40) << darkMoved.toString();
    EXPECT_GT (darkMoved.getWidth(), 3 * 90) << darkMoved.toString();

    folder.deleteRecursively();
}
