// The sequencer-mode area: its layout at the editor's two base heights, the bottom page it
// keeps in the interface state, the mode strip over "seq_mode", the Global/Step modes of
// the per-step rows and the floating modulation window inside the editor.
#include <gtest/gtest.h>
#include "tests/SeqModeAreaFixture.h"
#include "gui/main/BottomModSelPanel.h"

using namespace SeqModeArea;
using R = juce::Rectangle<int>;

// The two cases are the panel heights that the editor's two base sizes give; every area is pinned
// at each height.
TEST (SeqModeMainPanel, LaysOutTheAreaAtBothEditorHeights)
{
    struct LayoutCase
    {
        int height;
        R stripHolder, clock, tabs, modeStrip, bottomTabs, selector, window;
    };

    const LayoutCase cases[] = {
        { 417, { 9, 9, 173, 328 }, { 9, 354, 173, 54 }, { 198, 9, 932, 328 }, { 195, 349, 164, 62 },
          { 436, 354, 694, 53 }, { 366, 354, 55, 54 }, { 309, 70, 522, 276 } },
        { 605, { 9, 9, 173, 484 }, { 9, 510, 173, 86 }, { 198, 9, 932, 484 }, { 195, 506, 164, 94 },
          { 436, 511, 694, 85 }, { 366, 510, 55, 86 }, { 309, 98, 522, 408 } },
    };

    for (const auto& c : cases)
    {
        Fixture f (c.height);
        const auto& p = f.panel;
        EXPECT_EQ (p.stripHolderBounds, c.stripHolder) << c.height;
        EXPECT_EQ (p.clockPanel.getBounds(), c.clock) << c.height;
        EXPECT_EQ (p.sequencerTabs.getBounds(), c.tabs) << c.height;
        EXPECT_EQ (p.modeStrip.getBounds(), c.modeStrip) << c.height;
        EXPECT_EQ (p.bottomTabs.getBounds(), c.bottomTabs) << c.height;
        EXPECT_EQ (p.bottomSelector.getBounds(), c.selector) << c.height;
        EXPECT_EQ (p.floatingWindow.getBounds(), c.window) << c.height;
        // Both tab components hide their tab bars; the mode strip and the bottom selector pick the
        // pages instead.
        EXPECT_EQ (p.sequencerTabs.getTabBarDepth(), 0);
        EXPECT_EQ (p.bottomTabs.getTabBarDepth(), 0);
    }
}

TEST (SeqModeMainPanel, PaintsItsCachedBackground)
{
    Fixture f;
    const auto image = GuiKitTest::render (f.panel);
    const auto& palette = *f.panel.palette;
    const int mode = f.processor.colorMode;

    // Samples three regions of the rendered background: the panel fill at the corner, the page bar
    // around y 380, and the sequencer background at the top.
    EXPECT_EQ (GuiKitTest::argbAt (image, 1, 1), palette.forMode (KwColourPalette::seqModePanelFill, mode).getARGB());
    // The page bar joins the selector cell and the page cell; the sequencer area lies above.
    EXPECT_EQ (GuiKitTest::argbAt (image, 364, 380), palette.forMode (KwColourPalette::panelFill, mode).getARGB());
    EXPECT_EQ (GuiKitTest::argbAt (image, 428, 380), palette.forMode (KwColourPalette::panelFill, mode).getARGB());
    EXPECT_EQ (GuiKitTest::argbAt (image, 600, 6), palette.forMode (KwColourPalette::seqPanelBackground, mode).getARGB());
}

TEST (SeqModeMainPanel, OpensOnTheStoredBottomPage)
{
    struct PageCase
    {
        juce::var stored;
        int page;
    };

    // Stored values are clamped to the four pages: 7 becomes 3 and -4 becomes 0, the string "1"
    // parses to 1, and "abc" or no value gives 0.
    const PageCase cases[] = { { 2, 2 }, { 7, 3 }, { -4, 0 }, { "1", 1 }, { "abc", 0 }, { {}, 0 } };

    for (const auto& c : cases)
    {
        Kwvarnolt2_freeAudioProcessor processor;

        if (c.stored.isVoid())
            processor.uiStateTree.removeProperty ("modsnapwndw", nullptr);
        else
            processor.uiStateTree.setProperty ("modsnapwndw", c.stored, nullptr);

        KwVarn2_SeqModeMainPanel panel (sourcesOf (processor));
        const auto label = c.stored.toString();

        EXPECT_EQ (panel.bottomTabs.getCurrentTabIndex(), c.page) << label;
        const juce::Component* const pages[] = { &panel.modulationArea, &panel.snapshotPanel, &panel.midiTrigPanel,
                                                 &panel.midiMapOverview };
        EXPECT_EQ (panel.bottomTabs.getCurrentContentComponent(), pages[c.page]) << label;
        // The panel writes the corrected page back, so the interface state never keeps an
        // out-of-range value.
        EXPECT_EQ ((int) processor.uiStateTree["modsnapwndw"], c.page) << label;

        for (int i = 0; i < BottomModSelPanel::numPages; ++i)
            EXPECT_EQ (panel.bottomSelector.buttons[i].getToggleState(), i == c.page) << label << " button " << i;
    }
}

TEST (SeqModeMainPanel, TheSelectorChoosesAndStoresTheBottomPage)
{
    Fixture f;
    auto& buttons = f.panel.bottomSelector.buttons;

    // click dispatches the posted click before the checks, so the page switch and the stored value
    // are already applied.
    click (buttons[1]);
    EXPECT_EQ (f.panel.bottomTabs.getCurrentTabIndex(), 1);
    EXPECT_EQ (f.panel.bottomTabs.getCurrentContentComponent(), &f.panel.snapshotPanel);
    EXPECT_TRUE (f.panel.snapshotPanel.isVisible());
    EXPECT_EQ ((int) f.processor.uiStateTree["modsnapwndw"], 1);

    click (buttons[3]);
    EXPECT_EQ (f.panel.bottomTabs.getCurrentTabIndex(), 3);
    EXPECT_EQ (f.panel.bottomTabs.getCurrentContentComponent(), &f.panel.midiMapOverview);
    EXPECT_TRUE (f.panel.midiMapOverview.isVisible());
    EXPECT_FALSE (f.panel.snapshotPanel.isVisible());
    EXPECT_EQ ((int) f.processor.uiStateTree["modsnapwndw"], 3);
    EXPECT_FALSE (buttons[1].getToggleState());

    // The choice travels with the plug-in's state.
    const auto state = f.processor.createStateXml();
    ASSERT_NE (state->getChildByName ("uistate"), nullptr);
    EXPECT_EQ (state->getChildByName ("uistate")->getIntAttribute ("modsnapwndw"), 3);

    const int iconIndices[] = { 0, 1, 2, 3 };
    const char* const tooltips[] = { "Modulation control panel", "Snapshot panel", "Midi trigger panel", "Midi map panel" };

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ ((int) buttons[i].getProperties()["iconindex"], iconIndices[i]);
        EXPECT_EQ (buttons[i].getTooltip(), tooltips[i]);
    }
}

TEST (SeqModeMainPanel, TheModeStripWritesAndFollowsTheSequencerMode)
{
    Fixture f;
    auto& strip = f.panel.modeStrip;
    ChangeCounter changes (parameter (f.processor, "seq_mode"));

    EXPECT_EQ (strip.getCurrentIndex(), 0);
    EXPECT_TRUE (strip.getButton (0).getToggleState());
    EXPECT_EQ (f.panel.sequencerTabs.getCurrentTabIndex(), 0);

    // A host change lights the button and brings its panel forward, and writes nothing back.
    setFromHost (f.processor, "seq_mode", 2.0f);
    // The one change counted is the host's own write; the strip must not write seq_mode back, or
    // this count would be 2.
    EXPECT_EQ (changes.changes, 1);
    EXPECT_TRUE (strip.getButton (2).getToggleState());
    EXPECT_FALSE (strip.getButton (0).getToggleState());
    EXPECT_EQ (f.panel.sequencerTabs.getCurrentTabIndex(), 2);

    // A click on an unlit button writes the mode and selects its tab.
    click (strip.getButton (5));
    EXPECT_EQ (valueOf (f.processor, "seq_mode"), 5.0f);
    EXPECT_EQ (changes.changes, 2);
    EXPECT_EQ (f.panel.sequencerTabs.getCurrentTabIndex(), 5);

    // The lit button writes nothing and still brings its panel forward.
    f.panel.selectSequencerTab (1);
    click (strip.getButton (5));
    EXPECT_EQ (changes.changes, 2);
    EXPECT_EQ (f.panel.sequencerTabs.getCurrentTabIndex(), 5);

    // Each button knows its mode, whatever it reads.
    strip.getButton (1).setButtonText ("HEXA");
    click (strip.getButton (1));
    EXPECT_EQ (valueOf (f.processor, "seq_mode"), 1.0f);

    const juce::StringArray labels { "ACID", "DARK", "M5816", "STEP16", "HEXA", "EUCLID" };
    EXPECT_EQ (strip.labels, labels);
    EXPECT_EQ (f.panel.sequencerTabs.getTabNames()[4], "Hexa");

    // An index outside the modes shows no sequencer panel.
    f.panel.selectSequencerTab (9);
    EXPECT_EQ (f.panel.sequencerTabs.getCurrentTabIndex(), -1);
}

TEST (SeqModeMainPanel, AStripOpensOnTheStoredModeWithHexaLitBeforeIt)
{
    ModeButton2 loose;
    // A strip on its own lights the Hexa button; the panel below must replace that with the stored
    // mode.
    EXPECT_TRUE (loose.getButton (ModeButton2::hexaMode).getToggleState());

    Kwvarnolt2_freeAudioProcessor processor;
    setFromHost (processor, "seq_mode", 3.0f);
    KwVarn2_SeqModeMainPanel panel (sourcesOf (processor));

    EXPECT_EQ (panel.modeStrip.getCurrentIndex(), 3);
    EXPECT_TRUE (panel.modeStrip.getButton (3).getToggleState());
    EXPECT_FALSE (panel.modeStrip.getButton (ModeButton2::hexaMode).getToggleState());
    EXPECT_EQ (panel.sequencerTabs.getCurrentTabIndex(), 3);
}

TEST (SeqModeMainPanel, ModeStripAndSelectorLayouts)
{
    struct StripCase
    {
        int w, h;
        R first, fifth;
    };

    // The buttons stand in columns 53 px apart (x 3, 56, 109) over two rows; the fifth button is
    // the middle of the second row.
    const StripCase strips[] = { { 164, 62, { 3, 1, 52, 29 }, { 56, 31, 52, 29 } },
                                 { 164, 94, { 3, 1, 52, 45 }, { 56, 47, 52, 45 } } };

    for (const auto& c : strips)
    {
        ModeButton2 strip;
        strip.setSize (c.w, c.h);
        EXPECT_EQ (strip.getButton (0).getBounds(), c.first) << c.h;
        EXPECT_EQ (strip.getButton (2).getX(), 109) << c.h;
        EXPECT_EQ (strip.getButton (4).getBounds(), c.fifth) << c.h;
    }

    struct SelectorCase
    {
        int w, h;
        R buttons[4];
    };

    // A 2 by 2 grid 26 px apart across; only the button heights and row positions grow with the
    // taller selector.
    const SelectorCase selectors[] = {
        { 55, 54, { { 3, 2, 23, 23 }, { 29, 2, 23, 23 }, { 3, 28, 23, 23 }, { 29, 28, 23, 23 } } },
        { 55, 86, { { 3, 3, 23, 37 }, { 29, 3, 23, 37 }, { 3, 45, 23, 37 }, { 29, 45, 23, 37 } } },
    };

    for (const auto& c : selectors)
    {
        BottomModSelPanel selector;
        selector.setSize (c.w, c.h);

        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (selector.buttons[i].getBounds(), c.buttons[i]) << c.h << " button " << i;
    }
}

TEST (SeqModeMainPanel, PerStepRowsFollowTheGlobalStepParameters)
{
    // The modes hold before any layout, so a project saved with "Step" opens with its rows on.
    struct ModeCase
    {
        float velocity, gate;
    };

    // Modes are set on the processor before the panel exists, so the constructor itself must read
    // them.
    for (const auto& c : { ModeCase { 0, 0 }, ModeCase { 1, 0 }, ModeCase { 0, 1 }, ModeCase { 1, 1 } })
    {
        Kwvarnolt2_freeAudioProcessor processor;
        setFromHost (processor, "seqctrl_velo_globalstep", c.velocity);
        setFromHost (processor, "seqctrl_gate_globalstep", c.gate);
        KwVarn2_SeqModeMainPanel panel (sourcesOf (processor));

        EXPECT_EQ (panel.areStepRowsEnabled (0), c.velocity == 1.0f);
        EXPECT_EQ (panel.areStepRowsEnabled (1), c.gate == 1.0f);
        EXPECT_EQ (panel.step16Panel.velocityRow.isEnabled(), c.velocity == 1.0f);
        EXPECT_EQ (panel.step16Panel.gateRow.isEnabled(), c.gate == 1.0f);
    }

    // Host automation reaches the rows without a layout.
    Fixture f;
    setFromHost (f.processor, "seqctrl_gate_globalstep", 1.0f);
    EXPECT_TRUE (f.panel.areStepRowsEnabled (1));
    EXPECT_TRUE (f.panel.step16Panel.gateRow.isEnabled());
    EXPECT_FALSE (f.panel.areStepRowsEnabled (0));
    setFromHost (f.processor, "seqctrl_gate_globalstep", 0.0f);
    EXPECT_FALSE (f.panel.areStepRowsEnabled (1));

    // Other selectors change nothing.
    f.panel.applyGlobalStepModes (2, 1);
    EXPECT_FALSE (f.panel.areStepRowsEnabled (0));
    EXPECT_FALSE (f.panel.areStepRowsEnabled (1));
}

TEST (SeqModeMainPanel, TheFloatingWindowOpensSwitchesAndClosesInsideTheEditor)
{
    Fixture f;
    auto& window = f.panel.floatingWindow;
    // The layout computes this place; each opening and each layout is compared against it.
    const auto place = f.panel.windowBounds;

    EXPECT_EQ (window.getComponentID(), "floatmodwndw");
    EXPECT_FALSE (window.isOnDesktop());

    // The window joins the editor as a child, not the desktop, and is named after the unit number
    // plus one.
    f.panel.showModUnitWindow (1);
    ASSERT_EQ (window.getParentComponent(), &f.editor);
    EXPECT_EQ (f.editor.findChildWithID ("floatmodwndw"), &window);
    EXPECT_EQ (window.getName(), "MOD2");
    EXPECT_EQ (window.getBounds(), place);
    EXPECT_TRUE (window.isAlwaysOnTop());
    EXPECT_FALSE (window.isOnDesktop());

    // Another unit switches the open window and leaves it where the user put it.
    window.setTopLeftPosition (40, 30);
    f.panel.showModUnitWindow (2);
    EXPECT_EQ (window.getName(), "MOD3");
    EXPECT_EQ (window.getPosition(), juce::Point<int> (40, 30));

    // The same unit again hides it; shown again it keeps its place.
    f.panel.showModUnitWindow (2);
    EXPECT_EQ (window.getParentComponent(), nullptr);
    f.panel.showModUnitWindow (0);
    EXPECT_EQ (window.getPosition(), juce::Point<int> (40, 30));
    EXPECT_EQ (window.getName(), "MOD1");

    // The close button takes it out of the editor; a window left beyond the right edge of its
    // place comes back to it.
    window.closeButtonPressed();
    EXPECT_EQ (window.getParentComponent(), nullptr);
    // Placed at the place's right edge, the window lies outside its place, so the next show puts
    // it back on the place's bounds.
    window.setTopLeftPosition (place.getRight(), 10);
    f.panel.showModUnitWindow (3);
    EXPECT_EQ (window.getBounds(), place);

    // Every layout puts it back on its place.
    window.setTopLeftPosition (5, 5);
    // A new panel size re-lays out the window onto the new place, discarding the manual position.
    f.panel.setSize (1140, 605);
    EXPECT_EQ (window.getBounds(), f.panel.windowBounds);

    f.panel.hideModUnitWindow();
    EXPECT_EQ (f.editor.findChildWithID ("floatmodwndw"), nullptr);
}

TEST (SeqModeMainPanel, TheFloatingWindowNeedsAnEditor)
{
    Kwvarnolt2_freeAudioProcessor processor;
    KwVarn2_SeqModeMainPanel panel (sourcesOf (processor));
    panel.setSize (1140, 417);

    // Without a parent editor, showing attaches the window nowhere, and hiding leaves it detached.
    panel.showModUnitWindow (0);
    panel.hideModUnitWindow();
    EXPECT_EQ (panel.floatingWindow.getParentComponent(), nullptr);
}

TEST (SeqModeMainPanel, TheAcidAndStep16TabsShowTheirPanelsBoundToTheParameters)
{
    Fixture f;
    EXPECT_EQ (f.panel.sequencerTabs.getTabContentComponent (0), &f.panel.acidPanel);
    EXPECT_EQ (f.panel.sequencerTabs.getTabContentComponent (3), &f.panel.step16Panel);

    // Mode 3 shows the Step16 page and hides the Acid page.
    setFromHost (f.processor, "seq_mode", 3.0f);
    EXPECT_TRUE (f.panel.step16Panel.isVisible());
    EXPECT_FALSE (f.panel.acidPanel.isVisible());
    EXPECT_GT (f.panel.step16Panel.getWidth(), 0);

    setFromHost (f.processor, "step16_prob5", 0.25f);
    setFromHost (f.processor, "seq_acc2", 1.0f);
    EXPECT_DOUBLE_EQ (f.panel.step16Panel.probabilityRow.sliders[4].getValue(), 0.25);
    EXPECT_TRUE (f.panel.acidPanel.accentRow.buttons[1].getToggleState());

    // Both follow the panel's colour mode.
    f.panel.colourMode = 2;
    f.panel.updateColourMode();
    EXPECT_EQ (f.panel.acidPanel.colourMode, 2);
    EXPECT_EQ (f.panel.step16Panel.ledRow.colourMode, 2);
}
