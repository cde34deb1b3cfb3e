// The "Snap" page: the snapshot buttons over "snapshot_snap", the MIDI control toggle with
// its key range, snapshot copies by drag and drop through the processor, and the chainer
// with its step boxes and play-position bar.
#include <gtest/gtest.h>
#include "tests/SeqModeAreaFixture.h"
#include "gui/main/KwConfirmWndw.h"

using namespace SeqModeArea;
using R = juce::Rectangle<int>;

namespace
{
    // Returns the first call-out box among the editor's direct children, or nullptr when none is
    // open. The tests take nullptr to mean the prompt has closed.
    juce::CallOutBox* findCallOut (juce::Component& editor)
    {
        for (auto* child : editor.getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
                return box;

        return nullptr;
    }

    // The confirm window sits inside the call-out box, so the search goes one level below it.
    SnapButtonBase::KwConfirmWndw* findPrompt (juce::Component& editor)
    {
        if (auto* box = findCallOut (editor))
            for (auto* child : box->getChildren())
                if (auto* prompt = dynamic_cast<SnapButtonBase::KwConfirmWndw*> (child))
                    return prompt;

        return nullptr;
    }

    juce::DragAndDropTarget::SourceDetails drag (const juce::String& description, juce::Component& source)
    {
        // The drag carries the description, the source component and an empty position.
        return { description, &source, {} };
    }

    // Slot 2 ("snap3") of the shared controls, of M5816 (the current mode) and of Step16
    // made different from every other slot.
    struct CopyFixture : Fixture
    {
        CopyFixture()
        {
            // Slot 2 is selected before the shuffle and pitch writes, so they land in slot 2.
            setFromHost (processor, "seq_mode", 2.0f);
            setFromHost (processor, "snapshot_snap", 2.0f);
            setFromHost (processor, "seq_shuffle", 0.9f);
            setFromHost (processor, "m5816_pitch1", 7.0f);
            setFromHost (processor, "step16_pitch1", 5.0f);
            // Going back to slot 0 leaves slot 2 as the copy source. Slot 0 becomes the current
            // snapshot, which the copy test later finds unchanged.
            setFromHost (processor, "snapshot_snap", 0.0f);
            panel.selectBottomTab (1);
            // The preset's name takes its "modified" mark now rather than on a timer.
            processor.stopTimer (Kwvarnolt2_freeAudioProcessor::presetModifiedTimer);
            processor.markPresetModified();
            // before is taken after the mark, so the state comparisons of the tests can't differ
            // by the mark alone.
            before = processor.createStateXml();
        }

        const juce::XmlElement& slot (const juce::XmlElement& state, const char* tree, int slotIndex)
        {
            auto* snapshots = state.getChildByName (tree);
            jassert (snapshots != nullptr);
            // Slot names are 1-based, so slotIndex 2 reads "snap3".
            return *snapshots->getChildByName ("snap" + juce::String (slotIndex + 1));
        }

        // Drops snapshot button `from` on button `to`; the prompt opens at once. (Outside a
        // foreground process a call-out box closes itself after 200 ms, so the tests answer
        // it without running the message loop first.)
        SnapButtonBase::KwConfirmWndw* dropAndPrompt (int from, int to)
        {
            auto& selector = panel.snapshotPanel.selector;
            // The description is the 1-based name of the source button, the form
            // isInterestedInDragSource accepts.
            selector.getSnapButton (to).itemDropped (drag ("snap" + juce::String (from + 1), selector.getSnapButton (from)));
            return findPrompt (editor);
        }

        static void answer (juce::TextButton& button)
        {
            // The click is called directly. The dispatch then runs what it posted, such as the
            // call-out box closing, before the test checks.
            button.onClick();
            dispatchPendingMessages();
        }

        // The fixture's state once set up; each test compares the state after its drop with it.
        std::unique_ptr<juce::XmlElement> before;
    };
}

TEST (SnapshotPanel, TheButtonsWriteAndFollowTheSnapshot)
{
    Fixture f;
    auto& selector = f.panel.snapshotPanel.selector;
    ChangeCounter changes (parameter (f.processor, "snapshot_snap"));

    ASSERT_EQ (selector.getNumButtons(), 12);
    EXPECT_EQ (selector.getButton (11).getButtonText(), "12");
    EXPECT_TRUE (selector.getButton (0).getToggleState());

    // The click writes 6 and counts one change. Clicking the lit button again writes nothing.
    click (selector.getButton (6));
    EXPECT_EQ (valueOf (f.processor, "snapshot_snap"), 6.0f);
    EXPECT_EQ (changes.changes, 1);
    click (selector.getButton (6));
    EXPECT_EQ (changes.changes, 1);

    // A change from outside lights its button on the selector's next poll.
    setFromHost (f.processor, "snapshot_snap", 9.0f);
    // Right after the host write the old button is still lit. Only the poll, every 100 ms, moves
    // the light to button 9, and the count of 2 shows the host write was counted too.
    EXPECT_TRUE (selector.getButton (6).getToggleState());
    EXPECT_TRUE (selector.isTimerRunning (KwSelectorStrip::pollTimer));
    EXPECT_EQ (selector.getTimerInterval (KwSelectorStrip::pollTimer), 100);
    selector.timerCallback (KwSelectorStrip::pollTimer);
    EXPECT_TRUE (selector.getButton (9).getToggleState());
    EXPECT_FALSE (selector.getButton (6).getToggleState());
    EXPECT_EQ (changes.changes, 2);
}

TEST (SnapshotPanel, TheMidiControlToggleShowsTheKeysOfTheSnapshotZone)
{
    Fixture f;
    auto& snap = f.panel.snapshotPanel;

    // The key range label shows only while MIDI control is on.
    EXPECT_FALSE (snap.rangeLabel.isVisible());
    setFromHost (f.processor, "snapshot_snapmidi", 1.0f);
    EXPECT_TRUE (snap.midiCtrlButton.getToggleState());
    EXPECT_TRUE (snap.rangeLabel.isVisible());
    click (snap.midiCtrlButton);
    EXPECT_EQ (valueOf (f.processor, "snapshot_snapmidi"), 0.0f);
    EXPECT_FALSE (snap.rangeLabel.isVisible());
    EXPECT_EQ (snap.midiCtrlButton.getTooltip(),
               "Set the midi control on/off,  you can select the snapshot via mapped midi note input");

    struct RangeCase
    {
        juce::var base;
        const char* text;
    };

    // The end of the range stops at the top key; a zone that is off or out of range names no keys.
    const RangeCase cases[] = { { 36, "C1 to B1" }, { 0, "-C2 to -B2" }, { 120, "C8 to G8" }, { 127, "G8 to G8" },
                                { 128, "----" },    { -5, "----" },      { 129, "----" },      { {}, "----" } };

    // Each case sets the zone's base and reads the label. Base 36 spans twelve keys, "C1 to B1",
    // while base 120 stops at the top key, G8.
    for (const auto& c : cases)
    {
        setZone (f.processor.midiMapState, "midimap_snap", c.base);
        EXPECT_EQ (snap.rangeLabel.getText(), juce::String (c.text)) << c.base.toString();
    }
}

TEST (SnapshotPanel, DroppingAButtonOnAnotherCopiesTheSnapshotOfTheCurrentMode)
{
    CopyFixture f;
    const auto& before = *f.before;
    // The copy must be visible: slots 3 and 7 differ in every tree before the drop.
    ASSERT_FALSE (f.slot (before, "SeqCtrl_Snapshot", 2).isEquivalentTo (&f.slot (before, "SeqCtrl_Snapshot", 6), false));
    ASSERT_FALSE (f.slot (before, "M5816_Snapshot", 2).isEquivalentTo (&f.slot (before, "M5816_Snapshot", 6), false));
    ASSERT_FALSE (f.slot (before, "Step16_Snapshot", 2).isEquivalentTo (&f.slot (before, "Step16_Snapshot", 6), false));

    auto* prompt = f.dropAndPrompt (2, 6);
    ASSERT_NE (prompt, nullptr);
    // The prompt names both slots 1-based: button 2 dropped on button 6 reads "from 3 into 7".
    EXPECT_EQ (prompt->message, "Copy Snapshot from 3 into 7 ?");
    EXPECT_EQ (prompt->getWidth(), 262);
    EXPECT_EQ (prompt->getHeight(), 125);
    EXPECT_EQ (findCallOut (f.editor)->findColour (0x1000af0).getARGB(), 0xffd35c37u);
    EXPECT_EQ (findCallOut (f.editor)->findColour (0x1000af1).getARGB(), 0xffedbdafu);

    // OK copies and closes the call-out box.
    f.answer (prompt->okButton);
    EXPECT_EQ (findCallOut (f.editor), nullptr);

    // Slot 7 of the shared controls and of M5816 now equals slot 3; nothing else moved:
    // not Step16, not the selected snapshot, no parameter.
    auto expected = std::make_unique<juce::XmlElement> (before);
    for (auto* tree : { "SeqCtrl_Snapshot", "M5816_Snapshot" })
    {
        auto* target = expected->getChildByName (tree)->getChildByName ("snap7");
        target->removeAllAttributes();

        const auto& source = f.slot (before, tree, 2);
        for (int i = 0; i < source.getNumAttributes(); ++i)
            target->setAttribute (source.getAttributeName (i), source.getAttributeValue (i));
    }

    const auto after = f.processor.createStateXml();
    // With false for ignoring attribute order, slot 7 must match slot 3's attributes in order as
    // well as in value.
    EXPECT_TRUE (after->isEquivalentTo (expected.get(), false));
    EXPECT_EQ (valueOf (f.processor, "snapshot_snap"), 0.0f);
    EXPECT_TRUE (f.panel.snapshotPanel.selector.getButton (0).getToggleState());
}

TEST (SnapshotPanel, CancelAndSelfDropsCopyNothing)
{
    CopyFixture f;
    auto& selector = f.panel.snapshotPanel.selector;

    auto* prompt = f.dropAndPrompt (2, 6);
    ASSERT_NE (prompt, nullptr);
    // Cancel closes the box and leaves the state exactly as before.
    f.answer (prompt->cancelButton);
    EXPECT_EQ (findCallOut (f.editor), nullptr);
    EXPECT_TRUE (f.processor.createStateXml()->isEquivalentTo (f.before.get(), false));

    // A prompt for one slot onto itself copies nothing and still closes.
    auto prompt2 = std::make_unique<SnapButtonBase::KwConfirmWndw> (
        4, 4, &selector.getSnapButton (4), "", juce::Colour(), juce::Colour(), juce::Colour(), juce::Colour(),
        juce::Colour(), juce::Colour());
    prompt2->copyAndClose();
    EXPECT_TRUE (f.processor.createStateXml()->isEquivalentTo (f.before.get(), false));

    // A button takes no drop of itself, nor any drag that is not a snapshot.
    auto& seventh = selector.getSnapButton (6);
    EXPECT_FALSE (seventh.isInterestedInDragSource (drag ("snap7", seventh)));
    EXPECT_TRUE (seventh.isInterestedInDragSource (drag ("snap3", selector.getSnapButton (2))));
    EXPECT_FALSE (seventh.isInterestedInDragSource (drag ("Mod2", seventh)));
    // There are twelve buttons, so "snap13" names no slot and is turned down.
    EXPECT_FALSE (seventh.isInterestedInDragSource (drag ("snap13", seventh)));

    // A drop that is not a snapshot opens no prompt, even once the message queue has run.
    seventh.itemDropped (drag ("Macro3", seventh));
    dispatchPendingMessages();
    EXPECT_EQ (findCallOut (f.editor), nullptr);

    // A disabled panel turns down even a valid snapshot drag.
    f.panel.setEnabled (false);
    EXPECT_FALSE (seventh.isInterestedInDragSource (drag ("snap3", selector.getSnapButton (2))));
}

TEST (SnapshotPanel, ConfirmWindowLayout)
{
    // The prompt is built alone with no button, at the size the drop opens it at.
    SnapButtonBase::KwConfirmWndw prompt (0, 1, nullptr, "Copy Snapshot from 1 into 2 ?", juce::Colour (0xffd35c37),
                                          juce::Colour (0xffdddddd), juce::Colour (0xff8c3d24), juce::Colour (0xffdd8165),
                                          juce::Colour (0xffdddddd), juce::Colour (0xffdddddd));
    prompt.setSize (262, 125);

    EXPECT_EQ (prompt.textArea, R (18, 26, 226, 19));
    EXPECT_EQ (prompt.okButton.getBounds(), R (26, 69, 91, 35));
    EXPECT_EQ (prompt.cancelButton.getBounds(), R (145, 69, 91, 35));
    EXPECT_EQ (prompt.okButton.getButtonText(), "OK");
    EXPECT_EQ (prompt.cancelButton.getButtonText(), "Cancel");
    // The first colour given paints the window near its corner.
    EXPECT_EQ (GuiKitTest::argbAt (GuiKitTest::render (prompt), 2, 2), 0xffd35c37u);
}

TEST (SnapshotChainer, StepBoxesFollowTheChainLength)
{
    Fixture f;
    auto& chainer = f.panel.snapshotPanel.chainer;

    // Box i is enabled when i <= size, so size 3 enables boxes 0 to 3. The size box shows size +
    // 1.
    for (int size : { 0, 3, 15 })
    {
        setFromHost (f.processor, "snapshot_chainer_size", (float) size);

        for (int i = 0; i < 16; ++i)
            EXPECT_EQ (chainer.stepPanel.stepBoxes[i].isEnabled(), i <= size) << "size " << size << " box " << i;

        EXPECT_EQ (chainer.sizeBox.getTextFromValue (chainer.sizeBox.getValue()), juce::String (size + 1));
    }

    const char* const increments[] = { "4 step", "8 step", "16 step", "32 step", "64 step" };

    // Indices 0 to 4 read "4 step" to "64 step", doubling each time.
    for (int v = 0; v < 5; ++v)
    {
        setFromHost (f.processor, "snapshot_chainer_stepinc", (float) v);
        EXPECT_EQ (chainer.incrementBox.getTextFromValue (chainer.incrementBox.getValue()), increments[v]);
    }

    // Step boxes show their snapshot 1-based and write the parameter of their position.
    chainer.stepPanel.stepBoxes[4].setValue (11.0, juce::sendNotificationSync);
    EXPECT_EQ (valueOf (f.processor, "snapshot_chainer_step5"), 11.0f);
    // A stored 11 shows as "12".
    EXPECT_EQ (KwNumbBoxText::chainerStep ((float) chainer.stepPanel.stepBoxes[4].getValue()), "12");

    // The power button writes 1 to the on/off parameter.
    click (chainer.powerButton);
    EXPECT_EQ (valueOf (f.processor, "snapshot_chainer_onoff"), 1.0f);
}

TEST (SnapshotChainer, LayoutAndThePlayPosition)
{
    // The chainer is built alone over this value; -1 lights no column.
    juce::Value position (-1);
    KwVarn2_SnapChainerMainPanel chainer (position);
    chainer.setSize (637, 140);

    EXPECT_EQ (chainer.powerButton.getBounds(), R (2, 2, 79, 52));
    EXPECT_EQ (chainer.titleLabel.getBounds(), R (109, 1, 110, 54));
    EXPECT_EQ (chainer.sizeLabel.getBounds(), R (254, 1, 81, 54));
    EXPECT_EQ (chainer.sizeBox.getBounds(), R (336, 1, 55, 54));
    EXPECT_EQ (chainer.incrementLabel.getBounds(), R (400, 1, 133, 54));
    EXPECT_EQ (chainer.incrementBox.getBounds(), R (534, 1, 86, 54));
    EXPECT_EQ (chainer.stepPanel.getBounds(), R (1, 69, 635, 70));
    EXPECT_EQ (chainer.playPosBar.getBounds(), R (1, 58, 635, 10));

    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (chainer.stepPanel.stepBoxes[i].getBounds(), R (5 + 39 * i, 1, 39, 68)) << i;

    // The bar lights the played column from its second row of pixels; -1 lights nothing and
    // values past the ends are clamped.
    struct PositionCase
    {
        juce::var value;
        int litColumn;
    };

    const juce::uint32 light = 0xffbbbbbb;
    const auto& bar = chainer.playPosBar;

    // 40 is clamped to the last column, 15, and the string "x" reads as column 0.
    for (const auto& c : { PositionCase { 3, 3 }, PositionCase { -1, -1 }, PositionCase { 40, 15 }, PositionCase { "x", 0 } })
    {
        position = c.value;
        // The bar learns of the value through the message queue, so the dispatch comes before it
        // is read.
        dispatchPendingMessages();
        EXPECT_EQ (bar.getPosition(), c.litColumn) << c.value.toString();

        const auto image = GuiKitTest::render (chainer.playPosBar);

        for (int column = 0; column < 16; ++column)
        {
            // x is a column's middle: column 3 gives 5 + 117 + 19 = 141. Row 5 is lit there, row 0
            // never.
            const int x = 5 + 39 * column + 19;
            EXPECT_EQ (GuiKitTest::argbAt (image, x, 5) == light, column == c.litColumn) << c.value.toString() << " " << column;
            EXPECT_NE (GuiKitTest::argbAt (image, x, 0), light);
        }
    }
}
