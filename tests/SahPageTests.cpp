/*
 * Exercises the sample-and-hold modulation page bound to processor record 2, whose parameters
 * carry the mod3_sah_ prefix. The fixture shows the page at 522 x 316 in a test rig. Host writes
 * go in through rig.setFromHost and are read back with rig.value, so each test checks both
 * directions between controls and state. The display tests publish samples into the record's
 * displayValues and call the poll timer's callback by hand, so the trace's point index and path
 * can be compared exactly.
 */
#include <gtest/gtest.h>
#include "tests/ModPanelTestRig.h"
#include "gui/mod/KwMod_SahPanel.h"
#include "gui/mod/ModPollingGate.h"
#include "tests/MessageLoop.h"

namespace
{
struct SahPage : public ::testing::Test
{
    // The page is built on record 2 and attachParameters gets the same index 2, so the display
    // reads the record of the unit whose parameters the controls write.
    SahPage() : page (rig.processor.modSahData[2])
    {
        page.attachParameters (rig.state(), 2);
        // The 522 x 316 size is what the layout test's numbers rest on, for example the display
        // height 316 - 2 * 47 = 222.
        rig.show (page, 522, 316);
    }

    // Formats a box the way the page draws it: the look-and-feel gets the name, value and suffix,
    // and the suffix picks the reading, so the same value 0.5 reads "0.447Hz" under "nosync" and
    // "1/2T" under "sync".
    juce::String boxText (juce::Slider& box)
    {
        return page.numberBoxLookAndFeel->textFor (box.getName(), box.getValue(), box.getTextValueSuffix());
    }

    // rig must stay declared before page: members are built in declaration order and page's
    // initialiser reads rig.processor, and in reverse the page is destroyed while the rig still
    // exists.
    ModPanelTest::Rig rig;
    KwMod_SahPanel page;
};
} // namespace

TEST_F (SahPage, NoiseHidesTheSourcePhaseRateAndSyncButNotTheirLabels)
{
    // The parameter list's default source is "Noise".
    EXPECT_EQ (page.sourceWaveBox.getNumItems(), 5);
    EXPECT_EQ (page.sourceWaveBox.getText(), "Noise");

    // Selecting item index 4 writes 4.0 below, so 4 is Noise; repeating 4 after the shown value 1
    // checks that the boxes hide again after being shown, not only from the start.
    for (auto [wave, shown] : { std::pair<float, bool> { 4.0f, false }, { 1.0f, true }, { 4.0f, false }, { 0.0f, true } })
    {
        rig.setFromHost ("mod3_sah_srcwave", wave);
        EXPECT_EQ (page.sourcePhaseBox.isVisible(), shown) << wave;
        EXPECT_EQ (page.sourceRateBox.isVisible(), shown) << wave;
        EXPECT_EQ (page.sourceSyncSwitch.isVisible(), shown) << wave;
        // The labels stay visible for every source, so hiding the controls leaves the cell grid
        // unchanged.
        for (int cell : { KwMod_SahPanel::phaseCell, KwMod_SahPanel::rateCell, KwMod_SahPanel::sourceSyncCell })
            EXPECT_TRUE (page.paramLabels[cell].isVisible()) << cell;
    }

    // Choosing in the box writes the parameter.
    page.sourceWaveBox.setSelectedItemIndex (4, juce::sendNotificationSync);
    // A combo box index is written as the same number, index 4 giving 4.0.
    EXPECT_EQ (rig.value ("mod3_sah_srcwave"), 4.0f);
    // The synchronous notification lets the visibility be checked straight after the selection,
    // with no message loop.
    EXPECT_FALSE (page.sourceRateBox.isVisible());
}

TEST_F (SahPage, EachSyncSwitchTurnsItsOwnRateBoxToSyncedRates)
{
    // The same scale of values reads differently per box: 0.5 on the source rate shows 0.447 Hz,
    // while 1.0 on the sampling rate shows 299 Hz.
    rig.setFromHost ("mod3_sah_srcrate", 0.5f);
    rig.setFromHost ("mod3_sah_dstrate", 1.0f);
    EXPECT_EQ (boxText (page.sourceRateBox), "0.447Hz");
    // The sampling clock's free rate reaches what the engine plays, 299 Hz.
    EXPECT_EQ (boxText (page.sampleRateBox), "299Hz");

    // triggerClick is delivered asynchronously, so the parameter write is waited for in the
    // message loop instead of checked at once.
    page.sourceSyncSwitch.triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([this] { return rig.value ("mod3_sah_srcsync") == 1.0f; }));
    EXPECT_EQ (page.sourceRateBox.getTextValueSuffix(), "sync");
    EXPECT_EQ (boxText (page.sourceRateBox), "1/2T");
    // Each switch retargets only its own box: the sampling rate keeps "nosync" while the source is
    // synced.
    EXPECT_EQ (page.sampleRateBox.getTextValueSuffix(), "nosync");
    // Syncing changes only how the rate is shown; the stored rate stays 0.5.
    EXPECT_FLOAT_EQ (rig.value ("mod3_sah_srcrate"), 0.5f);

    // Host writes to the sync parameters update the boxes synchronously, so these checks need no
    // message loop.
    rig.setFromHost ("mod3_sah_dstsync", 1.0f);
    EXPECT_EQ (boxText (page.sampleRateBox), "1/64");
    rig.setFromHost ("mod3_sah_srcsync", 0.0f);
    EXPECT_EQ (page.sourceRateBox.getTextValueSuffix(), "nosync");
}

TEST_F (SahPage, LayoutKeepsEveryCellInsideThePageRightOfTheDisplay)
{
    const auto display = page.outputDisplay.getBounds();
    // The display sits 47 px from the top and, by its height, 47 px from the bottom of the 316 px
    // page.
    EXPECT_EQ (display.getY(), 47);
    EXPECT_EQ (display.getHeight(), 316 - 2 * 47);

    // For every cell: a non-empty control, fully inside the page, starting right of the display,
    // with its label ending above it.
    for (int cell = 0; cell < KwMod_SahPanel::numCells; ++cell)
    {
        const auto control = page.cellControls[cell], label = page.cellLabels[cell];
        EXPECT_FALSE (control.isEmpty()) << cell;
        EXPECT_TRUE (page.getLocalBounds().contains (control)) << cell;
        EXPECT_GT (control.getX(), display.getRight()) << cell;
        EXPECT_LT (label.getBottom(), control.getY()) << cell;
    }
    // The sections stack top to bottom: the first section's title, the source cells, the second
    // section's title, then the sampling cells, which run left to right as rate, sync, smooth.
    EXPECT_LT (page.sectionLabels[0].getBottom(), page.cellLabels[KwMod_SahPanel::waveformCell].getY());
    EXPECT_LT (page.cellControls[KwMod_SahPanel::rateCell].getBottom(), page.sectionLabels[1].getY());
    EXPECT_LT (page.sectionLabels[1].getBottom(), page.cellLabels[KwMod_SahPanel::samplingRateCell].getY());
    EXPECT_LT (page.cellControls[KwMod_SahPanel::samplingRateCell].getRight(), page.cellControls[KwMod_SahPanel::samplingSyncCell].getX());
    EXPECT_LT (page.cellControls[KwMod_SahPanel::samplingSyncCell].getRight(), page.cellControls[KwMod_SahPanel::smoothCell].getX());
}

TEST_F (SahPage, TheDisplayTracesThePublishedSamples)
{
    auto& display = page.outputDisplay;
    const auto area = display.getTraceArea();
    // The poll timer runs from construction on; every later step relies on it having been started.
    ASSERT_TRUE (display.isTimerRunning (KwSah_WaveDispPanel::pollTimer));

    // One tick takes the record's two samples; after the resize the pass starts at the left edge.
    auto& record = rig.processor.modSahData[2];
    // Each tick draws both published values, so the point index goes 0 then 1; points are width /
    // 128 apart, so point 1 sits one step right of the left edge, and the value 0.0 lands on the
    // area's bottom.
    record.displayValues[0].store (1.0f);
    record.displayValues[1].store (0.0f);
    display.timerCallback (KwSah_WaveDispPanel::pollTimer);
    EXPECT_EQ (display.getTrace().getPointIndex(), 1);
    EXPECT_EQ (display.getTrace().getLastPoint(), juce::Point<float> (area.getX() + area.getWidth() / 128.0f, area.getBottom()));

    // 1 at the top; a sample that is not a number at the top too.
    display.renderTrace ({ std::numeric_limits<float>::quiet_NaN() });
    // The value 1 maps to the area's top, and a NaN is drawn at the same y as 1.
    EXPECT_FLOAT_EQ (display.getTrace().getLastPoint().y, area.getY());

    // The 130th point lies 1/128 of the width past the right edge; the next starts again.
    for (int i = 3; i < 130; ++i)
        display.renderTrace ({ 0.5f });
    EXPECT_EQ (display.getTrace().getPointIndex(), 129);
    EXPECT_FLOAT_EQ (display.getTrace().getLastPoint().x, area.getX() + area.getWidth() * 129.0f / 128.0f);
    display.renderTrace ({ 0.5f });
    // The point after index 129 wraps to 0.
    EXPECT_EQ (display.getTrace().getPointIndex(), 0);

    // A resize starts the next pass at the left edge of the new area.
    display.setSize (display.getWidth() + 20, display.getHeight());
    display.renderTrace ({ 0.5f, 0.5f });
    EXPECT_EQ (display.getTrace().getPointIndex(), 1);
}

TEST_F (SahPage, AHiddenPageKeepsTracingAndShowsWhatAPageLeftInViewShows)
{
    auto& display = page.outputDisplay;
    auto& record = rig.processor.modSahData[2];

    // A display of the same unit that stays in view all along.
    KwSah_WaveDispPanel inView (record);
    inView.accentColour = display.accentColour;
    rig.show (inView, display.getWidth(), display.getHeight());

    // The test ticks both displays itself, with the samples it publishes.
    for (auto* d : { &display, &inView })
        d->stopTimer (KwSah_WaveDispPanel::pollTimer);
    int published = 0;
    auto tick = [&] (int ticks)
    {
        for (int i = 0; i < ticks; ++i, ++published)
        {
            // The two values cycle with periods 7 and 5, so neighbouring samples differ and a
            // skipped or doubled tick would change the path.
            record.displayValues[0].store ((float) (published % 7) / 6.0f);
            record.displayValues[1].store ((float) (published % 5) / 4.0f);
            display.timerCallback (KwSah_WaveDispPanel::pollTimer);
            inView.timerCallback (KwSah_WaveDispPanel::pollTimer);
        }
    };

    // 30 ticks give 60 points, partway through the first 130-point pass.
    tick (30);
    // Another kind's page in front: more than a pass goes by unseen.
    page.setVisible (false);
    // ModPollingGate reports the hidden page's display as off screen, which is the state under
    // check.
    ASSERT_FALSE (ModPollingGate::isOnScreen (display));
    // 100 ticks are 200 points, more than one pass, so the hidden trace must wrap just as the
    // visible one does.
    tick (100);
    page.setVisible (true);

    // Matching index, path and pixels show the hidden display took every sample the visible one
    // did.
    EXPECT_EQ (display.getTrace().getPointIndex(), inView.getTrace().getPointIndex());
    EXPECT_TRUE (display.getTrace().getPath() == inView.getTrace().getPath());
    EXPECT_TRUE (GuiKitTest::samePixels (GuiKitTest::render (display), GuiKitTest::render (inView)))
        << "coming back, the page shows the trace a page left in view shows";
}

TEST_F (SahPage, TheDisplayTakesSamplesWhileItsPageIsHiddenOrItsWindowClosed)
{
    auto& display = page.outputDisplay;
    auto& record = rig.processor.modSahData[2];
    // Fixed values are published so the trace has samples to draw on every tick.
    record.displayValues[0].store (0.25f);
    record.displayValues[1].store (0.75f);

    // Each tick moves the trace on by two points.
    auto movesOn = [&display]
    {
        // Waits in the real message loop until the timer has moved the trace past the index it
        // had.
        const int before = display.getTrace().getPointIndex();
        return runMessageLoopUntil ([&] { return display.getTrace().getPointIndex() != before; });
    };

    page.setVisible (false);
    // Hiding the page leaves the poll timer running.
    EXPECT_TRUE (display.isTimerRunning (KwSah_WaveDispPanel::pollTimer));
    EXPECT_TRUE (movesOn()) << "a hidden page";
    page.setVisible (true);
    // Removing the page from the editor stands for the closed window; the timer still runs and the
    // trace still moves on.
    rig.editor.removeChildComponent (&page);
    EXPECT_TRUE (display.isTimerRunning (KwSah_WaveDispPanel::pollTimer));
    EXPECT_TRUE (movesOn()) << "a closed window";
}
