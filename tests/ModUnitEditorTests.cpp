/*
 * Checks the panel that edits one modulation unit, and the floating window that holds one such
 * panel per unit, both bound to a real processor's parameter state. The unit panel's five tabs and
 * the unit's type parameter must follow each other in both directions. Only the selected LFO page
 * may be visible, enabled and polling its phase. The UnitEditor fixture stores a type through the
 * host path first, builds the panel from that unit's five records, attaches the parameters, and
 * only then shows it. The FloatingWindow fixture does the same for the window over all records;
 * the window then switches which unit's panel is shown and stops all polling once removed from the
 * editor.
 */
#include <gtest/gtest.h>
#include "tests/ModPanelTestRig.h"
#include "gui/mod/ModFloatingWndw.h"
#include "engine/mod/KwMod_LfoEngine.h"

namespace
{
using Rect = juce::Rectangle<int>;

// Members are destroyed in reverse order, so the panel goes before the rig and the processor whose
// parameter state it is attached to.
struct UnitEditor : public ::testing::Test
{
    // The editor of unit index 2 (unit 3), bound and shown in the editor.
    KwModUnitPanel& make (int storedType = 0, int unitIndex = 2)
    {
        const auto typeId = "mod_unit" + juce::String (unitIndex + 1) + "_type";
        // The type is stored before the panel exists, so the panel must read it on attach to open
        // on that tab.
        rig.setFromHost (typeId, (float) storedType);
        auto& p = rig.processor;
        unitEditor = std::make_unique<KwModUnitPanel> (unitIndex, p.modLfoData[unitIndex], p.modProbLfoData[unitIndex],
                                                        p.modStepLfoData[unitIndex], p.modMpeData[unitIndex],
                                                        p.modSahData[unitIndex]);
        unitEditor->attachParameters (rig.state());
        rig.show (*unitEditor, 522, 400);
        return *unitEditor;
    }

    ModPanelTest::Rig rig;
    std::unique_ptr<KwModUnitPanel> unitEditor;
};

bool lfoPolling (KwModUnitPanel& e)
{
    return e.lfoPage.isTimerRunning (LfoUnitPanel::phasePollTimer);
}
} // namespace

TEST_F (UnitEditor, TabBarDepthFrameAndColours)
{
    auto& e = make();
    // The tab bar grows with the panel's height: 42 at 400 and 62 at 600. The tabs sit 1 px inside
    // the 522 × 400 panel, at 520 × 398.
    EXPECT_EQ (e.tabs.getTabBarDepth(), 42);
    EXPECT_EQ (e.tabs.getBounds(), Rect (1, 1, 520, 398));
    e.setSize (522, 600);
    EXPECT_EQ (e.tabs.getTabBarDepth(), 62);

    // Pixel (0, 300) lies in that 1-px border.
    EXPECT_EQ (GuiKitTest::argbAt (GuiKitTest::render (e), 0, 300), 0xffb5a42eu);

    auto& bar = e.tabs.getTabbedButtonBar();
    EXPECT_EQ (bar.getTabNames(), juce::StringArray ({ "LFO", "PLFO", "SLFO", "MPE", "S&H" }));
    EXPECT_EQ (bar.findColour (juce::TabbedButtonBar::frontTextColourId).getARGB(), 0xffb5a42eu);
    EXPECT_EQ (bar.findColour (juce::TabbedButtonBar::tabTextColourId).getARGB(), 0xffb5a42eu);
    for (int k = 0; k < KwModUnitPanel::numKinds; ++k)
        EXPECT_EQ (bar.getTabButton (k)->findColour (juce::TextButton::buttonColourId).getARGB(), 0xff00496bu) << k;
}

TEST_F (UnitEditor, TabsAndTheTypeParameterFollowEachOther)
{
    auto& e = make();

    // The tab order 3, 1, 4, 2, 0 reaches each tab from a different one. The host type (k + 2) mod
    // 5 never equals k, so every host write changes the tab; for k = 3 it selects 0.
    for (int k : { 3, 1, 4, 2, 0 })
    {
        // A click on tab k writes the type ...
        e.tabs.setCurrentTabIndex (k);
        EXPECT_EQ (rig.value ("mod_unit3_type"), (float) k);
        EXPECT_EQ (e.lfoPage.isVisible(), k == 0) << k;
        EXPECT_EQ (e.lfoPage.isEnabled(), k == 0) << k;
        EXPECT_EQ (lfoPolling (e), k == 0) << k;

        // ... and the host's type selects the tab.
        const int hostType = (k + 2) % 5;
        rig.setFromHost ("mod_unit3_type", (float) hostType);
        EXPECT_EQ (e.getSelectedKind(), hostType);
        EXPECT_EQ (e.lfoPage.isVisible(), hostType == 0) << hostType;
        EXPECT_EQ (lfoPolling (e), hostType == 0) << hostType;
    }

    // The other units' types stay as they were.
    EXPECT_EQ (rig.value ("mod_unit1_type"), 0.0f);
    EXPECT_EQ (rig.value ("mod_unit4_type"), 0.0f);
}

TEST_F (UnitEditor, AStoredTypeOpensItsTabWithTheLfoPageAsleep)
{
    auto& e = make (3);
    EXPECT_EQ (e.getSelectedKind(), KwModUnitPanel::mpeKind);
    EXPECT_FALSE (e.lfoPage.isVisible());
    EXPECT_FALSE (e.lfoPage.isEnabled());
    EXPECT_FALSE (lfoPolling (e));
    EXPECT_EQ (rig.value ("mod_unit3_type"), 3.0f);
}

TEST_F (UnitEditor, HidingTheEditorHidesItsPagesAndShowingItBringsBackTheSelectedOne)
{
    auto& e = make (0);
    ASSERT_TRUE (lfoPolling (e));

    // Hiding also stops the page's poll timer, and showing restarts it for the selected page only.
    e.setVisible (false);
    EXPECT_FALSE (e.lfoPage.isVisible());
    EXPECT_FALSE (lfoPolling (e));

    e.setVisible (true);
    EXPECT_TRUE (e.lfoPage.isVisible());
    EXPECT_TRUE (lfoPolling (e));
}

namespace
{
// rig precedes content, so it is built first and destroyed last.
struct FloatingWindow : public ::testing::Test
{
    FloatingWindow()
        : content (rig.processor.modRecords)
    {
        content.attachParameters (rig.state());
        rig.show (content, 522, 276);
    }

    ModPanelTest::Rig rig;
    ModFloatingWndw content;
};
} // namespace

TEST_F (FloatingWindow, ShowUnitShowsThatUnitsEditorInItsFrame)
{
    // A depth of 0 hides the unit tabs' bar. The tabs sit 2 px inside 522 × 276, at 518 × 272,
    // which leaves room for the frame.
    EXPECT_EQ (content.unitTabs.getTabBarDepth(), 0);
    EXPECT_EQ (content.unitTabs.getBounds(), Rect (2, 2, 518, 272));

    for (int u : { 1, 3, 0, 2 })
    {
        content.showUnit (u);
        EXPECT_EQ (content.currentUnit, u);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ (content.unitEditors[i]->isVisible(), i == u) << u;
            EXPECT_EQ (content.unitEditors[i]->lfoPage.isTimerRunning (LfoUnitPanel::phasePollTimer), i == u) << u;
        }

        // A 2-pixel frame in the unit colour darkened by 0.8.
        const auto picture = GuiKitTest::render (content);
        // Both frame columns, x 0 and 1, carry the darkened colour.
        EXPECT_EQ (GuiKitTest::argbAt (picture, 0, 100), content.getUnitColour (u).darker (0.8f).getARGB()) << u;
        EXPECT_EQ (GuiKitTest::argbAt (picture, 1, 100), content.getUnitColour (u).darker (0.8f).getARGB()) << u;
    }
    EXPECT_EQ (content.getUnitColour (1).getARGB(), 0xff00885au);

    // Each unit's editor is bound to its own unit.
    content.unitEditors[1]->tabs.setCurrentTabIndex (4);
    EXPECT_EQ (rig.value ("mod_unit2_type"), 4.0f);
    EXPECT_EQ (rig.value ("mod_unit3_type"), 0.0f);

    // Once the window has left the editor (closed), nothing polls.
    rig.editor.removeChildComponent (&content);
    for (auto* e : content.unitEditors)
        EXPECT_FALSE (e->lfoPage.isTimerRunning (LfoUnitPanel::phasePollTimer));
}

TEST_F (FloatingWindow, ReloadTimerRunsOncePerStart)
{
    content.startTimer (ModFloatingWndw::reloadTimer, 30);
    // A callback for another timer id leaves the reload timer running; a callback for its own id
    // stops it, so it fires once per start.
    content.timerCallback (1);
    EXPECT_TRUE (content.isTimerRunning (ModFloatingWndw::reloadTimer));
    content.timerCallback (ModFloatingWndw::reloadTimer);
    EXPECT_FALSE (content.isTimerRunning (ModFloatingWndw::reloadTimer));
}
