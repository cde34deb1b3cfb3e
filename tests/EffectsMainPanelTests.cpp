// The effects area around the rack: its worked layout, the view position kept in
// the state (with a rack of no width and with hostile stored values), the Lock,
// minimising and maximising all units, and which wheel steps scroll the view.
#include "EffectsRackFixture.h"

#include "gui/midifx/KwMidiFX_MainPanel.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
struct MainPanelRig
{
    juce::var viewPosition() const { return processor.midiFxTree.getProperty ("viewposfactorx"); }

    Processor processor;
    KwMidiFX_MainPanel panel { processor };
};
} // namespace

TEST (EffectsMainPanel, TheWorkedLayout)
{
    MainPanelRig rig;
    rig.panel.setSize (1000, 300);

    EXPECT_EQ (rig.panel.viewArea, juce::Rectangle<int> (9, 4, 737, 292));
    EXPECT_EQ (rig.panel.viewport.getBounds(), rig.panel.viewArea);
    EXPECT_EQ (rig.panel.viewport.getScrollBarThickness(), 13);
    EXPECT_EQ (rig.panel.rackContent->layoutBounds, juce::Rectangle<int> (9, 4, 737, 279));
    EXPECT_EQ (rig.panel.frameArea, juce::Rectangle<float> (5, 4, 745, 292));
    EXPECT_TRUE (rig.panel.viewport.getHorizontalScrollBar().isVisible());

    // The tab right of the frame holds Menu above Lock; the recorder fills the rest.
    EXPECT_EQ (rig.panel.menuButton.getX(), rig.panel.lockButton.getX());
    EXPECT_LT (rig.panel.menuButton.getBottom(), rig.panel.lockButton.getY());
    EXPECT_GT (rig.panel.recorderPanel.getX(), (int) rig.panel.tabArea.getRight());
    EXPECT_EQ (rig.panel.recorderPanel.getRight(), 1000 - 5 - 5);
}

TEST (EffectsMainPanel, TheViewPositionIsStoredAsAShareOfTheRack)
{
    MainPanelRig rig;
    rig.processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:10 20 30 40 50 60 70 80 90", nullptr);
    rig.panel.refreshRack();
    rig.panel.setSize (1000, 300);
    const int width = rig.panel.rackContent->getWidth();
    ASSERT_GT (width, 737);

    rig.panel.viewport.setViewPosition (width / 4, 0);
    rig.panel.storeViewPosition();
    EXPECT_NEAR ((double) rig.viewPosition(), (double) rig.panel.viewport.getViewPositionX() / width, 1e-12);

    // Stored shares, hostile ones among them, and where the view goes.
    struct Case { juce::var stored; int x; };
    const int widest = width - 737;   // the view cannot pass the rack's end
    const Case cases[] = { { 0.0, 0 }, { 0.1, (int) (width * 0.1) }, { 1.0, widest }, { 7.5, widest }, { -3.0, 0 },
                           { "0.1", (int) (width * 0.1) }, { "words", 0 } };
    for (const auto& c : cases)
    {
        rig.processor.midiFxTree.setProperty ("viewposfactorx", c.stored, nullptr);
        rig.panel.resized();
        EXPECT_EQ (rig.panel.viewport.getViewPositionX(), c.x) << c.stored.toString();
    }

    // A share that is no number moves nothing.
    rig.panel.viewport.setViewPosition (100, 0);
    for (const auto& stored : { juce::var (std::numeric_limits<double>::quiet_NaN()), juce::var ("inf"), juce::var ("-inf") })
    {
        rig.processor.midiFxTree.setProperty ("viewposfactorx", stored, nullptr);
        rig.panel.restoreViewPosition();
        EXPECT_EQ (rig.panel.viewport.getViewPositionX(), 100) << stored.toString();
    }

    // A rack of no width stores nothing rather than a share that is no number.
    rig.processor.midiFxTree.setProperty ("viewposfactorx", 0.25, nullptr);
    rig.panel.rackContent->setSize (0, 0);
    rig.panel.storeViewPosition();
    EXPECT_EQ ((double) rig.viewPosition(), 0.25);

    // Without the property nothing is stored.
    rig.processor.midiFxTree.removeProperty ("viewposfactorx", nullptr);
    rig.panel.setSize (1000, 300);
    rig.panel.storeViewPosition();
    EXPECT_FALSE (rig.processor.midiFxTree.hasProperty ("viewposfactorx"));
}

TEST (EffectsMainPanel, ThePositionSurvivesANewPanel)
{
    Processor processor;
    processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:10 20 30 40 50 60 70 80 90", nullptr);
    int x = 0;
    {
        KwMidiFX_MainPanel panel (processor);
        panel.setSize (1000, 300);
        panel.viewport.setViewPosition (300, 0);
        x = panel.viewport.getViewPositionX();
    }

    KwMidiFX_MainPanel panel (processor);
    panel.setSize (2000, 600);
    EXPECT_NEAR (panel.viewport.getViewPositionX(), 2 * x, 2);
}

TEST (EffectsMainPanel, LockAndInitialise)
{
    MainPanelRig rig;
    rig.processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:30", nullptr);
    rig.processor.midiFxTree.setProperty ("midifx_lock", 1, nullptr);
    KwMidiFX_MainPanel panel (rig.processor);
    EXPECT_TRUE (panel.lockButton.getToggleState());

    panel.initialiseRack();   // locked: the rack stays
    EXPECT_EQ (describe (*panel.rackContent), "2");

    panel.lockButton.setToggleState (false, juce::sendNotification);
    EXPECT_FALSE ((bool) rig.processor.midiFxTree.getProperty ("midifx_lock"));
    panel.initialiseRack();
    EXPECT_EQ (describe (*panel.rackContent), "1 0 3");

    panel.lockButton.setToggleState (true, juce::sendNotification);
    EXPECT_TRUE ((bool) rig.processor.midiFxTree.getProperty ("midifx_lock"));
}

TEST (EffectsMainPanel, MinimiseAndMaximiseAll)
{
    MainPanelRig rig;
    rig.panel.setSize (1140, 188);
    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::minimiseAllItem);
    EXPECT_EQ (rig.processor.midiFxTree.getProperty ("midifx_order").toString(), "MIDIFX:21 11 41");
    EXPECT_EQ (rig.panel.rackContent->units[0]->getWidth(), (int) (0.028f * (float) rig.panel.rackContent->layoutBounds.getWidth()));

    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::maximiseAllItem);
    EXPECT_EQ (rig.processor.midiFxTree.getProperty ("midifx_order").toString(), "MIDIFX:20 10 40");

    // With an empty rack only the (empty) order is written.
    rig.processor.midiFxTree.setProperty ("midifx_order", "", nullptr);
    rig.panel.refreshRack();
    rig.processor.midiFxTree.setProperty ("midifx_order", "stale", nullptr);
    rig.panel.handleRackMenuResult (KwMidiFX_MainPanel::maximiseAllItem);
    EXPECT_EQ (rig.processor.midiFxTree.getProperty ("midifx_order").toString(), "");
}

TEST (EffectsMainPanel, WheelStepsScrollOverTheFrameAndTheScrollBarOnly)
{
    MainPanelRig rig;
    rig.processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:10 20 30 40 50 60 70 80 90", nullptr);
    rig.panel.refreshRack();
    rig.panel.setSize (1000, 300);

    juce::MouseWheelDetails wheel {};
    wheel.deltaY = -0.5f;
    wheel.isSmooth = false;
    const auto source = juce::Desktop::getInstance().getMainMouseSource();

    // A wheel step as the framework hands it out: to the component under the
    // mouse (`under`), and to the listeners of that component (`receiver`).
    auto wheelAt = [&] (juce::Component& receiver, juce::Component& under, juce::Point<int> position)
    {
        rig.panel.viewport.setViewPosition (0, 0);
        const juce::MouseEvent event (source, position.toFloat(), {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &under, &under, juce::Time::getCurrentTime(), position.toFloat(),
                                      juce::Time::getCurrentTime(), 0, false);
        receiver.mouseWheelMove (event, wheel);
        return rig.panel.viewport.getViewPositionX();
    };

    auto& scrollBar = rig.panel.viewport.getHorizontalScrollBar();
    auto& rack = *rig.panel.rackContent;
    EXPECT_GT (wheelAt (rig.panel, rig.panel, { 6, 150 }), 0);       // the frame's border
    EXPECT_GT (wheelAt (rig.panel, scrollBar, { 20, 5 }), 0);        // the scroll bar (the panel listens to it)
    EXPECT_EQ (wheelAt (rack, rack, { 50, 50 }), 0);                  // the rack's background
    EXPECT_EQ (wheelAt (*rack.units[0], *rack.units[0], { 30, 50 }), 0);   // a unit, passing it up
    EXPECT_EQ (wheelAt (rig.panel, rig.panel, { 990, 290 }), 0);     // outside the frame
}
