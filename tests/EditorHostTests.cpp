// The editor as a host opens it: through the plug-in's VST 2 entry, in an X window that the
// command-line host makes and hands over as the parent, at the content scale the host tells.
#include "HostRun.h"
#include "PluginStateChunk.h"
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

    const auto folder = juce::File::createTempFile ("editor-shots");
    ASSERT_TRUE (folder.createDirectory());
    // A state with the bottom panel hidden opens the editor shortened; one with the "Snap"
    // page chosen opens the sequencer-mode area on the snapshot buttons; one with an empty
    // rack order opens the effects rack without units.
    const auto writeState = [&folder] (const char* name, const juce::Identifier& property, const juce::var& value)
    {
        const auto file = folder.getChildFile (name);
        Kwvarnolt2_freeAudioProcessor processor;
        auto tree = property == juce::Identifier ("midifx_order") ? processor.midiFxTree : processor.uiStateTree;
        tree.setProperty (property, value, nullptr);
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return file.replaceWithData (chunk.getData(), chunk.getSize()) ? file : juce::File();
    };

    const auto hiddenState = writeState ("bottom-hidden.chunk", "bottompanel", false);
    const auto snapPageState = writeState ("snap-page.chunk", "modsnapwndw", 1);
    const auto emptyRackState = writeState ("empty-rack.chunk", "midifx_order", "");
    ASSERT_TRUE (hiddenState.existsAsFile() && snapPageState.existsAsFile() && emptyRackState.existsAsFile());

    // The first snapshot button's place at 1x: lit on the "Snap" page; on the "Mod" page the
    // window button of unit 1, which is on by default.
    const juce::Point<int> firstSnapshotButton (448, 408);

    // At 1x the header strip of the rack's first unit (the default rack's transpose unit)
    // has its colour at (49, 552), beside the name written up the strip; without units the
    // rack's background is there.
    const juce::Point<int> firstUnitStrip (49, 552);
    constexpr juce::uint32 stripColour = 0xff5b5e5f, rackBackground = 0xff1e2123;

    struct Case { const char* scale; const juce::File* state; int width, height; juce::uint32 atFirstSnapshotButton, atFirstUnitStrip; };
    const Case cases[] = { { "1", nullptr, 1140, 650, 0xff192831, stripColour }, { "2", nullptr, 2280, 1300, 0, 0 },
                           { "1", &hiddenState, 1140, 451, 0, 0 }, { "1", &snapPageState, 1140, 650, 0xffdddddd, stripColour },
                           { "1", &emptyRackState, 1140, 650, 0, rackBackground } };

    for (const auto& c : cases)
    {
        const auto where = juce::String ("scale ") + c.scale + (c.state != nullptr ? ", state " + c.state->getFileName() : "");
        const auto shot = folder.getChildFile (juce::String ("editor-") + c.scale + (c.state != nullptr ? "-" + c.state->getFileNameWithoutExtension() : "") + ".png");
        juce::StringArray arguments { KW_TEST_PLUGIN_PATH, "--screenshot", shot.getFullPathName(), "--editor-scale", c.scale };
        if (c.state != nullptr)
            arguments.addArray ({ "--load-state", c.state->getFullPathName() });

        const auto run = runHost (arguments, { "DISPLAY=" + display.name() });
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
        // The sequencer-mode band: its sequencer area, the lit mode button of Acid beside Dark.
        EXPECT_EQ (image.getPixelAt (600 * s, 300 * s).getARGB(), 0xff30353cu) << where;

        if (c.atFirstSnapshotButton != 0)
        {
            EXPECT_EQ (image.getPixelAt (210, 383).getARGB(), 0xffd7d7d7u) << where << ": Acid lit";
            EXPECT_EQ (image.getPixelAt (276, 388).getARGB(), 0xff575758u) << where << ": Dark unlit";
            EXPECT_EQ (image.getPixelAt (firstSnapshotButton.x, firstSnapshotButton.y).getARGB(), c.atFirstSnapshotButton) << where;
        }

        if (c.atFirstUnitStrip != 0)
        {
            EXPECT_EQ (image.getPixelAt (firstUnitStrip.x, firstUnitStrip.y).getARGB(), c.atFirstUnitStrip) << where << ": the rack";
        }
    }

    folder.deleteRecursively();
}

TEST (EditorThroughTheVst2Entry, AClickOnTheFirstUnitsWindowButtonShowsItsStepLfoPage)
{
    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    const auto folder = juce::File::createTempFile ("editor-steplfo");
    ASSERT_TRUE (folder.createDirectory());

    // Unit 1 is a step LFO whose steps rise from nothing to full height, step 3 locked,
    // steps 15 and 16 outside its active range.
    const auto state = folder.getChildFile ("steplfo.chunk");
    {
        Kwvarnolt2_freeAudioProcessor processor;
        const auto set = [&processor] (const juce::String& id, float plain)
        {
            auto* p = processor.getValueTreeState().getParameter (id);
            p->setValueNotifyingHost (p->convertTo0to1 (plain));
        };
        set ("mod_unit1_type", 2.0f);
        set ("mod1_slfo_size", 13.0f);
        set ("mod1_slfo_lk3", 1.0f);
        for (int step = 1; step <= 16; ++step)
            set ("mod1_slfo_vl" + juce::String (step), (float) (step - 1) / 15.0f);

        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        ASSERT_TRUE (state.replaceWithData (chunk.getData(), chunk.getSize()));
    }

    const auto shot = folder.getChildFile ("steplfo.png");
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--screenshot", shot.getFullPathName(), "--load-state",
                                state.getFullPathName(), "--bars", "1", "--click", "453,416" },
                              { "DISPLAY=" + display.name() });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto image = juce::ImageFileFormat::loadFrom (shot);
    ASSERT_TRUE (image.isValid());

    // The unit window opens on the step-LFO tab (points at 1x; step k's column is about
    // 31 pixels right of step k - 1's).
    const auto at = [&image] (int x, int y) { return image.getPixelAt (x, y).getARGB(); };
    EXPECT_EQ (at (740, 200), 0xff5f8698u) << "step 14 stands high";
    EXPECT_EQ (at (740, 240), 0xff3e5660u) << "step 14";
    EXPECT_EQ (at (800, 240), 0xff242a2eu) << "step 16 is dimmed: outside the active range";
    EXPECT_EQ (at (399, 258), 0xff006898u) << "step 3's lock is on";
    EXPECT_EQ (at (368, 258), 0xff1e2123u) << "step 2's lock is off";
    // One bar of quarter-note steps leaves the engine on step 4: its LED lights the column.
    EXPECT_EQ (at (430, 200), 0xff334a55u) << "the LED on step 4";
    EXPECT_EQ (at (461, 200), 0xff293439u) << "step 5 unlit";

    folder.deleteRecursively();
}

TEST (EditorThroughTheVst2Entry, ClicksOnTheNoteEchoToggleOnlyTheEchoesItsRepeatsEnable)
{
    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    const auto folder = juce::File::createTempFile ("editor-note-echo");
    ASSERT_TRUE (folder.createDirectory());

    // The note-echo unit alone in the rack, switched on, three echoes of eight enabled.
    const auto state = folder.getChildFile ("note-echo.chunk");
    const auto chunk = stateWith ({ { "fx_necho_onoff", 1.0f }, { "fx_necho_repeat", 2.0f } }, "MIDIFX:70");
    ASSERT_TRUE (state.replaceWithData (chunk.getData(), chunk.getSize()));

    // At 1x the unit's on/off buttons stand at y 518, echo k about 40 pixels right of
    // echo k - 1: the user clicks echo 2 (enabled) and echo 6 (beyond the repeats).
    const auto shot = folder.getChildFile ("note-echo.png");
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--screenshot", shot.getFullPathName(), "--load-state",
                                state.getFullPathName(), "--click", "122,518", "--click", "283,518" },
                              { "DISPLAY=" + display.name() });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto image = juce::ImageFileFormat::loadFrom (shot);
    ASSERT_TRUE (image.isValid());
    const auto at = [&image] (int x, int y) { return image.getPixelAt (x, y).getARGB(); };
    EXPECT_EQ (at (82, 518), 0xffa2a4a4u) << "echo 1 is on";
    EXPECT_EQ (at (122, 518), 0xff232425u) << "echo 2 was switched off";
    EXPECT_EQ (at (283, 518), 0xff4e5051u) << "echo 6 is disabled and stays on";
    EXPECT_EQ (at (323, 518), 0xff4e5051u) << "echo 7 is disabled and on";

    folder.deleteRecursively();
}

// Some hosts adopt the window a ReparentNotify inside their own window names and go on moving
// it, from more than one thread, after the editor closed and the window is gone: a reopened
// editor has them move the destroyed window, and they die of the X error. On every opening
// the editor's window is made inside the host's window, sized and destroyed there, and never
// reparented, so such a host adopts no window of ours.
TEST (EditorThroughTheVst2Entry, EachReopenedEditorsWindowIsMadeInsideTheHostsAndNeverReparented)
{
    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    constexpr int openings = 4;
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--editor-openings", juce::String (openings) },
                              { "DISPLAY=" + display.name() });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    const auto lines = juce::StringArray::fromLines (run.output);

    for (int opening = 1; opening <= openings; ++opening)
    {
        const auto prefix = "editor opening " + juce::String (opening) + ": ";
        juce::StringArray events;
        for (const auto& line : lines)
            if (line.startsWith (prefix))
                events.add (line.fromFirstOccurrenceOf (prefix, false, false));
        SCOPED_TRACE ("opening " + juce::String (opening) + ":\n" + events.joinIntoString ("\n"));

        // The editor's window is the first one made inside the host's.
        ASSERT_TRUE (events[0].startsWith ("created "));
        const auto window = events[0].fromFirstOccurrenceOf ("created ", false, false).upToFirstOccurrenceOf (" ", false, false);

        const auto firstIndexStartingWith = [&events] (const juce::String& start)
        {
            for (int i = 0; i < events.size(); ++i)
                if (events[i].startsWith (start))
                    return i;
            return -1;
        };
        EXPECT_GE (firstIndexStartingWith ("configured " + window + " "), 0) << "the editor's window was never sized";
        EXPECT_EQ (firstIndexStartingWith ("reparented "), -1);
        EXPECT_GE (firstIndexStartingWith ("destroyed " + window), 0);
    }
}
