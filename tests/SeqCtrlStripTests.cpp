/*
 * Checks the sequencer control strips held by CtrlPanel: the text their knobs show for a value,
 * the pixel layout of each strip at one worked size, and how knobs and selectors read and write
 * the plug-in's parameters. Most tests build a StripRig, drive parameters with plugin.set and read
 * them back with plugin.value. Selector clicks are applied through posted messages, so those tests
 * run the message queue before checking. The reset-count and mode-switching tests use
 * SeqModeArea::Fixture, because the count window only opens inside the sequencer-mode panel.
 */
#include <gtest/gtest.h>
#include "tests/SeqPanelTestSupport.h"
#include "gui/seq/CtrlPanel.h"
#include "gui/seq/SeqCtrlValueText.h"
#include "gui/seq/KwResetCountWndw.h"
#include "tests/SeqModeAreaFixture.h"

using SeqPanelTest::mouseAt;
using R = juce::Rectangle<int>;

namespace
{
    // The six strips in their holder, bound to the plug-in's parameters inside the editor.
    struct StripRig
    {
        // Holds the plug-in and a CtrlPanel placed in its editor. Every strip's controls are bound
        // to the plug-in state from construction, so a test can set a parameter and read it back
        // straight away.
        StripRig()
        {
            plugin.editor.addAndMakeVisible (holder);
            // These are the bounds the sequencer-mode area gives its strip holder, as the last
            // test checks, so the layouts match the real editor.
            holder.setBounds (9, 9, 173, 484);
            holder.attachSeqCtrlKnobs (plugin.state());
        }

        // The destructor body runs before any member is destroyed, so the editor stops holding a
        // pointer to holder before holder goes away.
        ~StripRig() { plugin.editor.removeChildComponent (&holder); }

        // Declared before holder, so plugin is built first and destroyed last, and outlives the
        // panel bound to it.
        SeqPanelTest::Plugin plugin;
        CtrlPanel holder;
    };

    // Returns the indices of the toggled buttons in ascending order. An empty result means no
    // choice is lit, and two entries would mean the selector lights two choices at once.
    std::vector<int> litButtons (KwSelectorStrip& selector)
    {
        std::vector<int> lit;
        for (int i = 0; i < selector.getNumButtons(); ++i)
            if (selector.getButton (i).getToggleState())
                lit.push_back (i);
        return lit;
    }
}

TEST (SeqCtrlStrips, ValueTexts)
{
    using namespace SeqCtrlValueText;
    // Each case pairs a formatter with a raw value and the text expected. Shuffle maps 0..1 onto
    // -100%..+100% around 0.5, so 0.75 gives +50%. The two near-centre cases show it rounds down:
    // 0.502 gives 0.4 and reads "+0%", while 0.498 gives -0.4 and reads "-1%". A reset count of 0
    // reads "----". Semitones carry a "+" only when above zero.
    struct Case { juce::String (*text) (double); double value; const char* expected; };
    const Case cases[] =
    {
        { shuffle, 0.5, "0%" }, { shuffle, 0.75, "+50%" }, { shuffle, 0.0, "-100%" }, { shuffle, 1.0, "+100%" },
        { shuffle, 0.502, "+0%" }, { shuffle, 0.498, "-1%" },
        { velocity, 0.0, "0" }, { velocity, 1.0, "127" }, { velocity, 0.5, "63" }, { velocity, 0.999, "127" },
        { percent, 0.0, "0%" }, { percent, 1.0, "100%" }, { percent, 0.5, "50%" }, { percent, 0.994, "100%" },
        { resetCount, 0.0, "----" }, { resetCount, 1.0, "1" }, { resetCount, 16.0, "16" }, { resetCount, 1024.0, "1024" },
        { semitones, 12.0, "+12st" }, { semitones, -5.0, "-5st" }, { semitones, 0.0, "0st" }, { semitones, 24.0, "+24st" },
    };

    // The raw value is streamed into the failure message, so a failing case names its input.
    for (const auto& c : cases)
        EXPECT_EQ (c.text (c.value), c.expected) << c.value;
}

TEST (SeqCtrlStrips, LayoutsOfTheWorkedSize)
{
    // The holder is built outside any editor and without parameters, so only its size drives these
    // layouts.
    CtrlPanel holder;
    holder.setSize (173, 484);
    // The tab component is inset 1 pixel on each side: 173 - 2 = 171 and 484 - 2 = 482.
    EXPECT_EQ (holder.tabs.getBounds(), R (1, 1, 171, 482));
    // Each strip is sized by hand to the content area of the tabs: 482 minus the 30-pixel tab bar
    // gives 452, which matches the strip bounds checked in the last test.
    for (int mode = 0; mode < 6; ++mode)
        holder.strip (mode).setSize (171, 452);

    auto& hexa = holder.hexaStrip;
    // Hexa uses two columns at x 16 and 102, with rows 135 pixels apart (30, 165, 300).
    EXPECT_EQ (hexa.shuffleKnob.getBounds(), R (16, 30, 54, 118));
    EXPECT_EQ (hexa.pShiftKnob.getBounds(), R (102, 30, 53, 118));
    EXPECT_EQ (hexa.veloKnob.getBounds(), R (16, 165, 54, 118));
    EXPECT_EQ (hexa.gateKnob.getBounds(), R (102, 165, 54, 118));
    EXPECT_EQ (hexa.accKnob.getBounds(), R (16, 300, 54, 118));
    EXPECT_EQ (hexa.resetKnob.getBounds(), R (102, 300, 54, 118));

    auto& euclid = holder.euclidStrip;
    // Euclid's knobs are 125 pixels apart. Its Global/Step selectors sit between the gate row and
    // the reset knob.
    EXPECT_EQ (euclid.shuffleKnob.getBounds(), R (17, 10, 52, 115));
    EXPECT_EQ (euclid.pShiftKnob.getBounds(), R (103, 10, 52, 115));
    EXPECT_EQ (euclid.veloKnob.getBounds(), R (17, 135, 52, 115));
    EXPECT_EQ (euclid.gateKnob.getBounds(), R (103, 135, 52, 115));
    EXPECT_EQ (euclid.veloSelector.getBounds(), R (17, 258, 52, 55));
    EXPECT_EQ (euclid.gateSelector.getBounds(), R (103, 258, 52, 55));
    EXPECT_EQ (euclid.resetKnob.getBounds(), R (17, 323, 52, 115));

    auto& m5816 = holder.m5816Strip;
    // The M5816 direction selector spans the top. Its knob rows follow 78 pixels apart (85, 163,
    // 241).
    EXPECT_EQ (m5816.directionSelector.getBounds(), R (10, 5, 151, 65));
    EXPECT_EQ (m5816.shuffleKnob.getBounds(), R (8, 85, 70, 69));
    EXPECT_EQ (m5816.pShiftKnob.getBounds(), R (94, 85, 69, 69));
    EXPECT_EQ (m5816.startKnob.getBounds(), R (8, 163, 70, 69));
    EXPECT_EQ (m5816.sizeKnob.getBounds(), R (94, 163, 70, 69));
    EXPECT_EQ (m5816.veloKnob.getBounds(), R (8, 241, 70, 69));
    EXPECT_EQ (m5816.veloSelector.getBounds(), R (8, 318, 56, 47));
    EXPECT_EQ (m5816.gateSelector.getBounds(), R (94, 318, 56, 47));
    EXPECT_EQ (m5816.resetKnob.getBounds(), R (8, 374, 70, 69));

    auto& dark = holder.darkStrip;
    // The Dark strip repeats a label, direction and octave block for each of its two rows, with
    // the second block 104 pixels below the first (7 to 111).
    EXPECT_EQ (dark.rowLabels[0].getBounds(), R (14, 7, 143, 17));
    EXPECT_EQ (dark.directionSelectors[0].getBounds(), R (14, 29, 143, 27));
    EXPECT_EQ (dark.octaveSelectors[0].getBounds(), R (14, 61, 143, 27));
    EXPECT_EQ (dark.rowLabels[1].getBounds(), R (14, 111, 143, 17));
    EXPECT_EQ (dark.directionSelectors[1].getBounds(), R (14, 133, 143, 27));
    EXPECT_EQ (dark.octaveSelectors[1].getBounds(), R (14, 165, 143, 27));
    EXPECT_EQ (dark.shuffleKnob.getBounds(), R (9, 212, 68, 71));
    EXPECT_EQ (dark.pShiftKnob.getBounds(), R (95, 212, 67, 71));
    EXPECT_EQ (dark.knobRangeKnob.getBounds(), R (9, 370, 68, 71));
    EXPECT_EQ (dark.resetKnob.getBounds(), R (95, 370, 68, 71));
    EXPECT_FALSE (dark.groupBoxes.isEmpty());

    auto& step16 = holder.step16Strip;
    EXPECT_EQ (step16.shuffleKnob.getBounds(), R (17, 21, 52, 114));
    EXPECT_EQ (step16.pShiftKnob.getBounds(), R (103, 21, 51, 114));
    EXPECT_EQ (step16.gateKnob.getBounds(), R (103, 145, 52, 114));
    EXPECT_EQ (step16.veloSelector.getBounds(), R (17, 266, 52, 50));
    EXPECT_EQ (step16.resetKnob.getBounds(), R (17, 326, 52, 114));

    auto& acid = holder.acidStrip;
    EXPECT_EQ (acid.directionSelector.getBounds(), R (8, 10, 155, 67));
    EXPECT_EQ (acid.shuffleKnob.getBounds(), R (8, 93, 70, 73));
    EXPECT_EQ (acid.pShiftKnob.getBounds(), R (94, 93, 69, 73));
    EXPECT_EQ (acid.sizeKnob.getBounds(), R (94, 182, 70, 73));
    EXPECT_EQ (acid.accKnob.getBounds(), R (8, 360, 70, 73));
    EXPECT_EQ (acid.resetKnob.getBounds(), R (94, 360, 70, 73));

    // The selectors inside: two rows of three, one row of three, two stacked.
    SeqDirButton direction;
    // Six direction buttons of 40 x 30 fill a three-column grid from a 2-pixel inset. Button 4,
    // for example, is at x 2 + 40 = 42 and y 2 + 30 = 32. The modulation pair takes the right edge
    // over the inner height 65 - 4 = 61.
    direction.setSize (151, 65);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (direction.getButton (i).getBounds(), R (2 + 40 * (i % 3), 2 + 30 * (i / 3), 40, 30)) << i;
    EXPECT_EQ (direction.modPair.getBounds(), R (127, 2, 22, 61));

    DarkSeqDirTpButton rowSetting;
    rowSetting.setSize (143, 27);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (rowSetting.getButton (i).getBounds(), R (2 + 33 * i, 1, 33, 25)) << i;
    // The three row-setting buttons end at 2 + 99 = 101, and the modulation pair starts at 106.
    EXPECT_EQ (rowSetting.modPair.getBounds(), R (106, 2, 36, 23));

    GlobalStepButton globalStep;
    globalStep.setSize (56, 47);
    // The Global/Step selector splits its inner height of 45 into 22 and 23.
    EXPECT_EQ (globalStep.getButton (0).getBounds(), R (1, 1, 54, 22));
    EXPECT_EQ (globalStep.getButton (1).getBounds(), R (1, 23, 54, 23));

    // Nothing is ever given a negative size.
    for (auto size : { R (0, 0, 0, 0), R (0, 0, 2, 2) })
    {
        // At 0 x 0 the 1-pixel inset would give a width of -2. The check shows it is held at 0. At
        // 2 x 2 the inner size is exactly 0.
        holder.setBounds (size);
        EXPECT_EQ (holder.tabs.getBounds(), R (1, 1, 0, 0));
        for (int mode = 0; mode < 6; ++mode)
        {
            // Every strip is squeezed to the same tiny bounds, and every direct child must keep a
            // non-negative width and height.
            holder.strip (mode).setBounds (size);
            for (auto* child : holder.strip (mode).getChildren())
                EXPECT_TRUE (child->getWidth() >= 0 && child->getHeight() >= 0) << mode;
        }
    }
}

TEST (SeqCtrlStrips, EveryStripsKnobsReadTheSharedControls)
{
    StripRig rig;
    // Each strip's knob for a shared control reads the same parameter, so one set must show the
    // same text on all six strips.
    rig.plugin.set ("seq_shuffle", 0.75f);
    rig.plugin.set ("seq_reset", 0.0f);
    rig.plugin.set ("seq_pshift", -5.0f);
    rig.plugin.set ("seq_velo", 1.0f);
    rig.plugin.set ("darkseq_knobrng", 3.0f);

    for (int mode = 0; mode < 6; ++mode)
    {
        auto& strip = rig.holder.strip (mode);
        std::map<juce::String, juce::String> texts;

        // Only direct children that are KwModulatableKnob are collected, keyed by the name of
        // their main knob. A strip without a given knob leaves that key empty.
        for (auto* child : strip.getChildren())
            if (auto* knob = dynamic_cast<KwModulatableKnob*> (child))
                texts[knob->mainKnob.getName()] = knob->mainKnob.getTextFromValue (knob->mainKnob.getValue());

        EXPECT_EQ (texts["Shuffle"], "+50%") << mode;
        EXPECT_EQ (texts["Reset"], "----") << mode;
        EXPECT_EQ (texts["P-Shift"], "-5st") << mode;
        EXPECT_EQ (texts["Velo"], "127") << mode;
        // Only strip 1, the Dark strip, has a Knob Range knob, so the key exists exactly once
        // across the six modes.
        EXPECT_EQ (texts.count ("Knob Range"), mode == 1 ? 1u : 0u) << mode;
    }

    // A knob also moves its parameter, and its slots are the control's companions.
    auto& gate = rig.holder.euclidStrip.gateKnob;
    // With a synchronous notification the parameter changes at once, so no message loop has to
    // run.
    gate.mainKnob.setValue (0.25, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (rig.plugin.value ("seq_gate"), 0.25f);
    // Slot index 1 is the second slot and writes the parameter ending in modsrc2.
    gate.slots[1].setSource (3.0);
    EXPECT_EQ (rig.plugin.value ("seq_gate_modsrc2"), 3.0f);
}

TEST (SeqCtrlStrips, TheHolderShowsTheStripOfAMode)
{
    CtrlPanel holder;
    holder.setSize (173, 484);
    // Tab indices follow the mode numbers, so mode 4 is the tab named "Hexa Ctrl".
    EXPECT_EQ (holder.tabs.getTabNames()[4], "Hexa Ctrl");

    // The modes are visited out of order, so each switch leaves a different strip.
    for (int mode : { 2, 1, 5, 0 })
    {
        holder.showStripOfMode (mode);
        EXPECT_EQ (holder.tabs.getCurrentContentComponent(), &holder.strip (mode)) << mode;
        EXPECT_TRUE (holder.strip (mode).isVisible());
    }

    // Both 6 and -1 are out of range and are ignored. The tabs stay on mode 0, the last valid mode
    // shown.
    holder.showStripOfMode (6);
    holder.showStripOfMode (-1);
    EXPECT_EQ (holder.tabs.getCurrentTabIndex(), 0);
}

TEST (SeqCtrlStrips, SelectorsWriteTheirChoiceAndFollowTheParameter)
{
    StripRig rig;
    auto& direction = rig.holder.m5816Strip.directionSelector;
    auto& octave = rig.holder.darkStrip.octaveSelectors[1];
    auto& gate = rig.holder.m5816Strip.gateSelector;

    // Open on the parameters' values.
    EXPECT_EQ (litButtons (direction), std::vector<int> { 0 });
    // The second Dark row's octave selector starts with button 1 lit, so the default of
    // darkseq_oct2 selects the middle choice.
    EXPECT_EQ (litButtons (octave), std::vector<int> { 1 });
    EXPECT_EQ (octave.getButton (2).getButtonText(), "+1");
    EXPECT_EQ (rig.holder.darkStrip.directionSelectors[0].getButton (2).getButtonText(), "?");
    EXPECT_EQ (rig.holder.euclidStrip.veloSelector.getButton (1).getButtonText(), "Track");

    // A click writes the button's index; a click on the lit button writes nothing.
    direction.getButton (4).triggerClick();
    // The click's write is delivered through a posted message. runPostedMessages must succeed
    // before the parameter can be read.
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    // The value written is the index of the clicked button.
    EXPECT_EQ (rig.plugin.value ("seq_dir"), 4.0f);
    EXPECT_EQ (litButtons (direction), std::vector<int> { 4 });

    // Two clicks are posted before a single run, so both writes must survive being queued
    // together.
    octave.getButton (0).triggerClick();
    gate.getButton (1).triggerClick();
    ASSERT_TRUE (SeqPanelTest::runPostedMessages());
    EXPECT_EQ (rig.plugin.value ("darkseq_oct2"), 0.0f);
    EXPECT_EQ (rig.plugin.value ("seqctrl_gate_globalstep"), 1.0f);
    // After the gate click, index 1 reports 1 and index 0 keeps its 0.
    EXPECT_EQ (rig.holder.m5816Strip.globalStepIndex (1), 1);
    EXPECT_EQ (rig.holder.m5816Strip.globalStepIndex (0), 0);

    // Automation lights the matching button at the selector's next poll.
    rig.plugin.set ("seq_dir", 2.0f);
    auto& acidDirection = rig.holder.acidStrip.directionSelector;
    for (auto* selector : { &direction, &acidDirection })
    {
        // The poll timer is fired by hand instead of waiting for it. The M5816 and Acid direction
        // selectors follow the same seq_dir parameter.
        selector->timerCallback (KwSelectorStrip::pollTimer);
        EXPECT_EQ (litButtons (*selector), std::vector<int> { 2 });
    }

    // The direction selectors carry their parameter's two modulation slots.
    direction.modPair.slots[0].setSource (5.0);
    EXPECT_EQ (rig.plugin.value ("seq_dir_modsrc1"), 5.0f);
    octave.modPair.slots[1].setDepth (0.5);
    EXPECT_FLOAT_EQ (rig.plugin.value ("darkseq_oct2_moddep2"), 0.5f);
}

TEST (SeqCtrlStrips, TheResetKnobTakesATypedCount)
{
    // The window's size derives from the 605-pixel panel: 605 x 0.35 = 211.75 truncates to 211,
    // and 605 x 0.18 = 108.9 truncates to 108.
    SeqModeArea::Fixture area (605);
    auto& panel = area.panel;
    auto& reset = panel.stripHolder.m5816Strip.resetKnob;
    // Tab 2 brings the M5816 strip forward, so its reset knob can take clicks.
    panel.selectSequencerTab (2);

    // Collects every count window shown as the first child of a CallOutBox placed directly on the
    // panel.
    auto openWindows = [&]
    {
        std::vector<KwResetCountWndw*> windows;
        for (auto* child : panel.getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
                if (auto* w = dynamic_cast<KwResetCountWndw*> (box->getChildComponent (0)))
                    windows.push_back (w);
        return windows;
    };

    // The dial cannot be dragged; a right click or a click beside the dial opens nothing.
    bool dialClicks = true, dialChildClicks = true;
    // The main knob ignores mouse clicks, so it cannot be dragged. The reset component's own
    // mouseDown handles the click.
    reset.mainKnob.getInterceptsMouseClicks (dialClicks, dialChildClicks);
    EXPECT_FALSE (dialClicks);
    const auto dial = reset.knobArea.getCentre().toFloat();
    reset.mouseDown (mouseAt (reset, dial, juce::ModifierKeys::rightButtonModifier));
    // The bottom-right corner lies outside the dial area, so this left click must open nothing
    // either.
    reset.mouseDown (mouseAt (reset, { (float) reset.getWidth() - 1.0f, (float) reset.getHeight() - 1.0f }));
    EXPECT_TRUE (openWindows().empty());

    // A left click on the dial opens the window, sized from the sequencer-mode panel:
    // Return applies the count, clamped, and closes it.
    const std::pair<const char*, float> entries[] = { { "2000", 1024.0f }, { "12 steps", 12.0f }, { "-3", 0.0f },
                                                      { "16", 16.0f }, { "abc", 0.0f }, { "", 0.0f } };
    for (auto [text, count] : entries)
    {
        reset.mouseDown (mouseAt (reset, dial));
        auto windows = openWindows();
        ASSERT_EQ (windows.size(), 1u) << text;
        EXPECT_EQ (windows[0]->getBounds().getWidth(), (int) (605.0f * 0.35f));
        EXPECT_EQ (windows[0]->getBounds().getHeight(), (int) (605.0f * 0.18f));
        windows[0]->editor.setText (text);
        windows[0]->editor.onReturnKey();
        // The window closes asynchronously, so the message loop runs until none is left.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return openWindows().empty(); })) << text;
        EXPECT_EQ (SeqModeArea::valueOf (area.processor, "seq_reset"), count) << text;
    }

    // The last count applied is 0, which the knob shows as "----".
    EXPECT_EQ (reset.mainKnob.getTextFromValue (reset.mainKnob.getValue()), "----");

    // An empty text changes nothing.
    SeqModeArea::setFromHost (area.processor, "seq_reset", 8.0f);
    reset.mouseDown (mouseAt (reset, dial));
    // Return is pressed without any setText, so the editor is still empty.
    openWindows()[0]->editor.onReturnKey();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return openWindows().empty(); }));
    EXPECT_EQ (SeqModeArea::valueOf (area.processor, "seq_reset"), 8.0f);

    // Outside a sequencer-mode panel the knob opens nothing.
    StripRig loose;
    auto& looseReset = loose.holder.m5816Strip.resetKnob;
    // The strip is sized by hand so that knobArea has a real centre to click on.
    loose.holder.strip (2).setSize (171, 452);
    looseReset.mouseDown (mouseAt (looseReset, looseReset.knobArea.getCentre().toFloat()));
    for (auto* child : loose.plugin.editor.getChildren())
        EXPECT_EQ (dynamic_cast<juce::CallOutBox*> (child), nullptr);

    // Built directly at the size the panel gives. The editor is centred across the width (45 + 121
    // + 45 = 211) and ends at y 94.
    KwResetCountWndw window ("Enter the reset count (0~1024)", juce::Colours::black, juce::Colours::white, reset);
    window.setSize (211, 108);
    EXPECT_EQ (window.editor.getBounds(), R (45, 56, 121, 38));
}

TEST (SeqCtrlStrips, TheSequencerModeAreaShowsTheStripAndPanelOfItsMode)
{
    SeqModeArea::Fixture area (605);
    auto& panel = area.panel;
    // The fixture places the holder at the same bounds StripRig uses.
    EXPECT_EQ (panel.stripHolder.getBounds(), R (9, 9, 173, 484));
    EXPECT_EQ (panel.stripHolder.m5816Strip.getBounds(), R (0, 30, 171, 452));
    // Sequencer tab i holds the panel for mode i, just as strip tab i holds that mode's strip.
    EXPECT_EQ (panel.sequencerTabs.getTabContentComponent (1), &panel.darkPanel);
    EXPECT_EQ (panel.sequencerTabs.getTabContentComponent (2), &panel.m5816Panel);

    // A new mode, from the host or the mode strip, brings its strip and its panel forward.
    for (int mode : { 2, 1, 4, 2 })
    {
        // A mode written by the host moves both tab sets to the same index. Mode 2 is visited
        // twice, so reselecting a mode is also covered.
        SeqModeArea::setFromHost (area.processor, "seq_mode", (float) mode);
        EXPECT_EQ (panel.stripHolder.tabs.getCurrentTabIndex(), mode);
        EXPECT_EQ (panel.sequencerTabs.getCurrentTabIndex(), mode);
    }

    SeqModeArea::click (panel.modeStrip.getButton (1));
    EXPECT_EQ (panel.stripHolder.tabs.getCurrentContentComponent(), &panel.stripHolder.darkStrip);
    EXPECT_TRUE (panel.darkPanel.isVisible());

    // The M5816 strip's Global/Step selectors switch the panel's per-step rows.
    auto& strip = panel.stripHolder.m5816Strip;
    // The velocity row stays disabled while the velocity selector is on Global (button 0).
    // Choosing Step (button 1) enables it.
    EXPECT_FALSE (panel.m5816Panel.velocityRow.isEnabled());
    SeqModeArea::click (strip.veloSelector.getButton (1));
    EXPECT_TRUE (panel.m5816Panel.velocityRow.isEnabled());
    EXPECT_FALSE (panel.m5816Panel.gateRow.isEnabled());
    // The gate row follows its parameter from the host without any click.
    SeqModeArea::setFromHost (area.processor, "seqctrl_gate_globalstep", 1.0f);
    EXPECT_TRUE (panel.m5816Panel.gateRow.isEnabled());
    SeqModeArea::click (strip.veloSelector.getButton (0));
    EXPECT_FALSE (panel.m5816Panel.velocityRow.isEnabled());
}
