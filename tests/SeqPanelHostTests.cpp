// The sequencer panels as a host shows them: the plug-in loaded through its VST 2
// entry with a state that chooses the sequencer mode, played for a while, then its editor
// opened in an X window and photographed.
#include "HostRun.h"
#include "XvfbDisplay.h"
#include "ModeStateFile.h"
#include "gui/seq/HexaSeq_HexaPanel.h"

#include <juce_graphics/juce_graphics.h>
#include <gtest/gtest.h>

namespace
{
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
}

// A private X server and a folder for the pictures of one test.
class SeqPanelsThroughTheVst2Entry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! display.isRunning())
            GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

        ASSERT_TRUE (folder.createDirectory());
    }

    void TearDown() override { folder.deleteRecursively(); }

    // The editor's picture with the sequencer in a mode, the host playing as the play
    // option ("--bars" before the editor opens, "--screenshot-playing" while it shows) asks.
    juce::Image shoot (int mode, const char* bars, const char* playOption = "--bars")
    {
        const auto shot = folder.getChildFile ("mode" + juce::String (mode) + playOption + bars + ".png");
        const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--load-state", stateWithMode (folder, mode).getFullPathName(),
                                    playOption, bars, "--screenshot", shot.getFullPathName() },
                                  { "DISPLAY=" + display.name() });
        EXPECT_EQ (run.exitCode, 0) << run.output;
        return juce::ImageFileFormat::loadFrom (shot);
    }

    XvfbDisplay display { 1400, 900 };
    const juce::File folder = juce::File::createTempFile ("seq-panel-shots");
};

TEST_F (SeqPanelsThroughTheVst2Entry, TheModeShowsItsPanelAndAPlayingTransportMovesTheLitStep)
{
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
}

TEST_F (SeqPanelsThroughTheVst2Entry, TheM5816AndDarkPanelsLightTheStepsOfATransportPlayingWhileTheyShow)
{
    // The Dark lamps follow steps that arrive while the panel shows, so the host plays with
    // the editor open.
    const char* const whileShowing = "--screenshot-playing";
    const auto m5816Early = shoot (2, "0.1", whileShowing), m5816Late = shoot (2, "0.35", whileShowing);
    const auto darkEarly = shoot (1, "0.1", whileShowing), darkLate = shoot (1, "0.35", whileShowing);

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
}

TEST_F (SeqPanelsThroughTheVst2Entry, TheHexaAndEuclidPagesMarkWhatTheEnginePlays)
{
    const auto hexa = shoot (4, "0.5");
    const auto euclidUnplayed = shoot (5, "0"), euclidEarly = shoot (5, "0.25"), euclidLate = shoot (5, "0.5");

    for (const auto* image : { &hexa, &euclidUnplayed, &euclidEarly, &euclidLate })
        ASSERT_TRUE (image->isValid());

    // At 1x both pages draw what plays in the square at the right of the sequencer area:
    // the hexagon and the rhythm rings. (Below the area, the modulation tiles run too.)
    const juce::Rectangle<int> sequencerArea { 210, 55, 905, 305 };
    const auto playArea = sequencerArea.withLeft (800);

    // The Hexa marker sits on one numbered circle, in its own yellow.
    juce::Rectangle<int> marker;
    for (int y = sequencerArea.getY(); y < sequencerArea.getBottom(); ++y)
        for (int x = sequencerArea.getX(); x < sequencerArea.getRight(); ++x)
            if (hexa.getPixelAt (x, y).getARGB() == HexaSeq_HexaPanel::markerColour)
                marker = marker.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : marker.getUnion ({ x, y, 1, 1 });

    EXPECT_FALSE (marker.isEmpty());
    EXPECT_TRUE (playArea.contains (marker)) << marker.toString();
    EXPECT_LT (marker.getWidth(), 20) << marker.toString();

    // An editor opened after the host played marks the engine's step on the Euclid rings,
    // where nothing is marked before it played; playing on moves the markers. The strips
    // stay as they are.
    for (const auto* played : { &euclidEarly, &euclidLate })
    {
        const auto marked = differenceBetween (euclidUnplayed, *played, sequencerArea);
        EXPECT_FALSE (marked.isEmpty());
        EXPECT_TRUE (playArea.contains (marked)) << marked.toString();
    }

    const auto moved = differenceBetween (euclidEarly, euclidLate, sequencerArea);
    EXPECT_FALSE (moved.isEmpty());
    EXPECT_TRUE (playArea.contains (moved)) << moved.toString();
}
