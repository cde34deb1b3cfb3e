// The frame of the editor: the main panel's bands, the menu bar's elements and actions, the
// bottom panel with its tooltip line, and the scale that pitch names follow.
#include "EditorTestFixture.h"
#include "GuiKitTestSupport.h"
#include "gui/kit/KwOverWritePresetWndw.h"
#include "gui/seq/PitchNoteName.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;
using Menu = KwVarnolt2_MenuPanel;
} // namespace

// Each case pins the exact rectangles that computeBands returns; in the first case the bands stack
// with no gaps: 1 + 23 = 24, 24 + 417 = 441, 441 + 188 = 629, and 629 + 20 = 649.
TEST (EditorMainPanel, BandsForTheBottomPanelShownAndHidden)
{
    // When the bottom panel is hidden, an empty Rect for effects and bottom means both bands are
    // expected to come back empty.
    struct Case { int w, h; bool shown; Rect menuBar, sequencerMode, effects, bottom; };
    const Case cases[] = {
        { 1140, 650, true, { 0, 1, 1140, 23 }, { 0, 24, 1140, 417 }, { 0, 441, 1140, 188 }, { 0, 629, 1140, 20 } },
        { 1140, 451, false, { 0, 1, 1140, 22 }, { 0, 23, 1140, 420 }, {}, {} },
        { 2280, 1300, true, { 0, 1, 2280, 47 }, { 0, 48, 2280, 835 }, { 0, 883, 2280, 375 }, { 0, 1258, 2280, 41 } },
        // Below 27 pixels the menu band is empty.
        { 300, 26, true, { 0, 0, 300, 0 }, { 0, 0, 300, 17 }, { 0, 17, 300, 8 }, { 0, 25, 300, 0 } },
        { 300, 0, true, { 0, 0, 300, 0 }, { 0, 0, 300, 0 }, { 0, 0, 300, 0 }, { 0, 0, 300, 0 } },
    };

    for (const auto& c : cases)
    {
        const auto bands = KwVarnolt2_MainPanel::computeBands (c.w, c.h, c.shown);
        // This label goes on each failure, so a mismatch names the size and switch state that
        // produced it.
        const auto where = juce::String (c.w) + " x " + juce::String (c.h) + (c.shown ? " shown" : " hidden");
        EXPECT_EQ (bands.menuBar(), c.menuBar) << where;
        EXPECT_EQ (bands.sequencerMode, c.sequencerMode) << where;
        EXPECT_EQ (bands.effects, c.effects) << where;
        EXPECT_EQ (bands.bottom, c.bottom) << where;
    }
}

TEST (EditorMainPanel, PanelsFollowTheBottomPanelSwitch)
{
    EditorFixture f;
    auto& main = f.mainPanel();
    // The fixture's default editor matches the first case of the band table: 1140 x 650 with the
    // bottom panel shown.
    EXPECT_EQ (main.menuPanel.getBounds(), Rect (0, 1, 1140, 23));
    EXPECT_EQ (main.bottomPanel.getBounds(), Rect (0, 629, 1140, 20));
    EXPECT_EQ (main.bands.sequencerMode, Rect (0, 24, 1140, 417));

    // The menu bar's switch hides the lower areas and shortens the window.
    auto& bottom = f.menuBar().getButton (Menu::bottomButton);
    EXPECT_TRUE (bottom.getToggleState());
    bottom.triggerClick();
    dispatchPendingMessages();

    // The height of 451 is the hidden-panel size from the band table, so the switch both resizes
    // the window and recomputes the bands.
    EXPECT_EQ (f.editor->getHeight(), 451);
    EXPECT_EQ (main.menuPanel.getBounds(), Rect (0, 1, 1140, 22));
    EXPECT_EQ (main.bands.sequencerMode, Rect (0, 23, 1140, 420));
    // The bottom panel keeps its old bounds rather than being moved, which puts it outside the
    // shortened window.
    EXPECT_EQ (main.bottomPanel.getBounds(), Rect (0, 629, 1140, 20)) << "kept, below the window";

    bottom.triggerClick();
    dispatchPendingMessages();
    // A second click restores the 650-pixel height, and the effects band is laid out again as in
    // the first table case.
    EXPECT_EQ (f.editor->getHeight(), 650);
    EXPECT_EQ (main.bands.effects, Rect (0, 441, 1140, 188));

    // An editor opened with the bottom panel hidden shows the switch released.
    f.editor->setBottomPanelShown (false);
    // setBottomPanelShown is called before reopening, so the new editor starts from the stored
    // hidden state, and its switch must read released.
    f.open();
    EXPECT_FALSE (f.menuBar().getButton (Menu::bottomButton).getToggleState());
    f.menuBar().getButton (Menu::bottomButton).triggerClick();
    dispatchPendingMessages();
    EXPECT_EQ (f.editor->getHeight(), 650);
}

TEST (EditorMainPanel, ScaleChangesReachPitchNamesInsideThePanel)
{
    EditorFixture f;
    auto& main = f.mainPanel();
    juce::Slider knob;
    main.addChildComponent (knob);

    // With no scale map set, pitch 2.0 is named D.
    EXPECT_EQ (noteNameForPitch (2.0, knob), "D");

    std::array<int, 12> identity {};
    for (int i = 0; i < 12; ++i)
        identity[(size_t) i] = i;

    // With an identity map and 2 as the last argument, pitch 0 is now named D, the name that pitch
    // 2 had before.
    main.setScaleDisplayMap (identity, true, 2);
    EXPECT_EQ (noteNameForPitch (0.0, knob), "D");
    // Setting the map starts pitchNameTimer, and MultiTimer reports its interval in milliseconds.
    EXPECT_TRUE (main.isTimerRunning (KwVarnolt2_MainPanel::pitchNameTimer));
    EXPECT_EQ (main.getTimerInterval (KwVarnolt2_MainPanel::pitchNameTimer), 100);

    main.initialiseFxRack();
    // initialiseFxRack stops the pitch-name timer that setScaleDisplayMap started.
    EXPECT_FALSE (main.isTimerRunning (KwVarnolt2_MainPanel::pitchNameTimer));
    main.initialiseEnvelopeEditors();
    // initialiseEnvelopeEditors leaves the timer at a 10 ms interval rather than the 100 ms set
    // above.
    EXPECT_EQ (main.getTimerInterval (KwVarnolt2_MainPanel::pitchNameTimer), 10);

    // This detaches the local knob from the panel before the knob goes out of scope.
    main.removeChildComponent (&knob);
}

TEST (EditorMenuBar, ElementsAtTheBaseSize)
{
    // The elements sit in one row at y 3 with a height of 18 and gaps of 5 pixels (6 + 165 + 5 =
    // 176). The last one ends at 925 + 209 = 1134, which leaves 6 pixels on the right to match the
    // left margin.
    const Rect expected[] = {
        { 6, 3, 165, 18 },  { 176, 3, 86, 18 }, { 267, 3, 38, 18 }, { 310, 3, 258, 18 },
        { 573, 3, 24, 18 }, { 602, 3, 24, 18 }, { 631, 3, 59, 18 }, { 695, 3, 76, 18 },
        { 776, 3, 51, 18 }, { 832, 3, 51, 18 }, { 888, 3, 32, 18 }, { 925, 3, 209, 18 },
    };

    EditorFixture f;
    const auto& bar = f.menuBar();
    ASSERT_EQ (bar.getBounds(), Rect (0, 1, 1140, 23));

    for (int element = 0; element < Menu::numElements; ++element)
        EXPECT_EQ (bar.elementBounds[(size_t) element], expected[element]) << "element " << element;

    // The product and maker labels take the first and last slots of the layout.
    EXPECT_EQ (bar.productLabel.getBounds(), expected[0]);
    EXPECT_EQ (bar.makerLabel.getBounds(), expected[11]);
    EXPECT_EQ (f.menuBar().getButton (Menu::saveButton).getBounds(), expected[Menu::saveButton]);

    // Tiny bars stay inside themselves and never get negative sizes.
    for (auto [w, h] : { std::pair { 0, 0 }, { 40, 1 }, { 120, 4 } })
        for (const auto& r : Menu::computeLayout (w, h))
        {
            EXPECT_GE (r.getWidth(), 0) << w << " x " << h;
            EXPECT_GE (r.getHeight(), 0) << w << " x " << h;
            // Even when the bar is 0 or 1 pixel wide, a right edge of up to 2 is accepted.
            EXPECT_LE (r.getRight(), juce::jmax (w, 2)) << w << " x " << h;
        }
}

TEST (EditorMenuBar, TextsIdsTooltipsAndJoinedEdges)
{
    // Adjacent buttons share edges, which gives these groups: version+menu, the preset-to-"Save
    // As" chain of five, and undo+redo. The bottom switch stands alone.
    constexpr int l = juce::Button::ConnectedOnLeft, r = juce::Button::ConnectedOnRight;
    struct Case { Menu::Element element; const char* text; const char* id; const char* tooltip; int edges; };
    const Case cases[] = {
        { Menu::versionButton, "ver 1.0.24", "", "", r },
        { Menu::menuButton, "Menu", "menu", "Menu", l },
        { Menu::presetButton, "Preset", "preset", "Preset", r },
        { Menu::previousPresetButton, "<", "preset_left", "Preset Change Arrow", l | r },
        { Menu::nextPresetButton, ">", "preset_right", "Preset Change Arrow", l | r },
        { Menu::saveButton, "Save", "save", "Overwrites the existing preset", l | r },
        { Menu::saveAsButton, "Save As", "saveas", "Saves as a new preset", l },
        { Menu::undoButton, "Undo", "undo", "Undo", r },
        { Menu::redoButton, "Redo", "redo", "Redo", l },
        { Menu::bottomButton, "Bottom", "", "Show/hide bottom panel", 0 },
    };

    // The bar is built on its own, with only a bare "uistate" tree and no editor.
    Menu bar (juce::ValueTree ("uistate"));

    for (const auto& c : cases)
    {
        auto& b = bar.getButton (c.element);
        EXPECT_EQ (b.getButtonText(), c.text);
        EXPECT_EQ (b.getComponentID(), c.id) << c.text;
        EXPECT_EQ (b.getTooltip(), c.tooltip) << c.text;
        EXPECT_EQ (b.getConnectedEdgeFlags(), c.edges) << c.text;
        // Every button in the table shares the same on-colour.
        EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId).getARGB(), 0xff303131u) << c.text;
    }

    bool clicks = true, childClicks = true;
    // Both flags start as true, so reading false proves that the version button ignores clicks.
    bar.getButton (Menu::versionButton).getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_EQ (bar.productLabel.getText(), "KW-Varnolt2 free");
    EXPECT_EQ (bar.makerLabel.getText(), "Corvalen");
}

TEST (EditorMenuBar, ThePresetButtonFollowsThePresetName)
{
    EditorFixture f;
    auto& presetButton = f.menuBar().getButton (Menu::presetButton);
    EXPECT_EQ (presetButton.getButtonText(), "Preset");

    f.processor.setPresetName ("Bass");
    // The button follows the name through the message queue, so the loop runs until the text
    // appears.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return presetButton.getButtonText() == "Bass"; }));

    f.processor.markPresetModified();
    // A modified preset shows its name with a leading "*".
    EXPECT_TRUE (runMessageLoopUntil ([&] { return presetButton.getButtonText() == "*Bass"; }));

    f.processor.setPresetName ("");
    dispatchPendingMessages();
    // An empty name leaves the button's text as it was.
    EXPECT_EQ (presetButton.getButtonText(), "*Bass");

    // A new editor shows the name at once.
    f.processor.setPresetName ("Lead");
    f.open();
    // A freshly opened editor shows the current name without running the message loop.
    EXPECT_EQ (f.menuBar().getButton (Menu::presetButton).getButtonText(), "Lead");
}

TEST (EditorMenuBar, SaveAsksBeforeOverwritingAtTheSaveButton)
{
    EditorFixture f;
    auto& save = f.menuBar().getButton (Menu::saveButton);
    save.triggerClick();

    juce::CallOutBox* box = nullptr;
    // The call-out box is created through the message queue, so the loop polls the editor's
    // children until the box appears.
    runMessageLoopUntil ([&] {
        for (auto* child : f.editor->getChildren())
            if (auto* b = dynamic_cast<juce::CallOutBox*> (child))
                box = b;
        return box != nullptr;
    });

    ASSERT_NE (box, nullptr);
    KwOverWritePresetWndw* prompt = nullptr;
    for (auto* child : box->getChildren())
        if (auto* p = dynamic_cast<KwOverWritePresetWndw*> (child))
            prompt = p;

    ASSERT_NE (prompt, nullptr);
    EXPECT_EQ (prompt->title, "Overwrite existing file?");
    EXPECT_EQ (prompt->getWidth(), 216);
    EXPECT_EQ (prompt->getHeight(), 114);
    // The prompt's owner is the menu bar.
    EXPECT_EQ (prompt->owner.getComponent(), &f.menuBar());

    // The box hangs below the Save button, centred on it.
    const auto saveInEditor = f.editor->getLocalArea (&save, save.getLocalBounds());
    // The centres are allowed to differ by up to 2 pixels.
    EXPECT_NEAR (box->getBounds().getCentreX(), saveInEditor.getCentreX(), 2);
    EXPECT_GT (box->getY(), saveInEditor.getY());

    box->dismiss();
    // Dispatching after the dismiss lets the box close before the fixture is torn down.
    dispatchPendingMessages();
}

TEST (EditorBottomPanel, LayoutColoursAndTooltipLine)
{
    struct Case { int w, h; Rect info, tooltip; };
    const Case cases[] = {
        { 1140, 20, { 2, 2, 16, 16 }, { 29, 2, 775, 16 } },
        { 2280, 41, { 5, 5, 31, 31 }, { 57, 5, 1550, 31 } },
        { 100, 1, { 0, 0, 1, 1 }, { 1, 0, 68, 1 } },
        { 100, 0, { 0, 0, 0, 0 }, { 0, 0, 68, 0 } },
    };

    for (const auto& c : cases)
    {
        KwVarnolt2_BottomPanel panel;
        panel.setSize (c.w, c.h);
        EXPECT_EQ (panel.infoLabel.getBounds(), c.info) << c.w << " x " << c.h;
        EXPECT_EQ (panel.tooltipLine.getBounds(), c.tooltip) << c.w << " x " << c.h;
    }

    GuiKitTest::ScopedBaseLookAndFeel base;
    KwVarnolt2_BottomPanel panel;
    panel.setSize (1140, 20);
    // Under the base look-and-feel, the strip at (900, 10) is painted 0xff202020 until the accent
    // is applied.
    EXPECT_EQ (GuiKitTest::argbAt (GuiKitTest::render (panel), 900, 10), 0xff202020u);

    panel.applyAccentColour();
    EXPECT_EQ (GuiKitTest::argbAt (GuiKitTest::render (panel), 900, 10), 0xff616263u);
    EXPECT_EQ (panel.tooltipLine.findColour (juce::Label::textColourId).getARGB(), 0xffddddddu);
    EXPECT_EQ (panel.tooltipLine.getName(), "tooltip");

    // The tooltip line shows what the control under the mouse says of itself.
    EditorFixture f;
    auto& save = f.menuBar().getButton (Menu::saveButton);
    // getTipFor returns the tooltip that the Save button was given, the same text checked in the
    // menu-bar table.
    EXPECT_EQ (f.mainPanel().bottomPanel.tooltipLine.getTipFor (&save), "Overwrites the existing preset");
}

TEST (EditorRendering, TheFrameIsDrawnAtEveryScale)
{
    for (float scale : { 1.0f, 2.0f })
    {
        EditorFixture f (scale);
        const auto image = GuiKitTest::render (*f.editor);
        // Every probe coordinate below is given at base size and multiplied by the integer scale.
        const int s = (int) scale;

        // The menu bar's background, its "Menu" pad, the sequencer area of the sequencer-mode
        // band, the bottom strip.
        EXPECT_EQ (GuiKitTest::argbAt (image, 3 * s, 12 * s), 0xff616263u) << scale;
        // x 286 lies inside the third element's rectangle (267 to 305), whose colour must differ
        // from the bar's background.
        EXPECT_NE (GuiKitTest::argbAt (image, 286 * s, 12 * s), 0xff616263u) << scale;
        // y 300 falls inside the sequencer-mode band (24 to 441 at base size).
        EXPECT_EQ (GuiKitTest::argbAt (image, 600 * s, 300 * s), 0xff30353cu) << scale;
        // y 632 falls inside the bottom band (629 to 649 at base size).
        EXPECT_EQ (GuiKitTest::argbAt (image, 900 * s, 632 * s), 0xff616263u) << scale;
    }
}
