// The sequencer-mode area inside the editor: it fills the main panel's band, the MIDI map
// window that the editor owns opens from the "Midi Map" page, and drops and the floating
// modulation window reach the editor and its processor.
#include "EditorTestFixture.h"
#include "GuiKitTestSupport.h"
#include "gui/main/KwConfirmWndw.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

KwVarn2_SeqModeMainPanel& band (EditorFixture& f)
{
    return *f.mainPanel().seqModePanel;
}

void clickAndDispatch (juce::Button& button)
{
    button.triggerClick();
    dispatchPendingMessages();
}
} // namespace

TEST (EditorSequencerBand, FillsItsBandWithTheBottomPanelShownAndHidden)
{
    for (const bool shown : { true, false })
    {
        EditorFixture f (1.0f, shown);
        auto& area = band (f);
        const auto where = shown ? "shown" : "hidden";

        EXPECT_EQ (area.getParentComponent(), &f.mainPanel()) << where;
        EXPECT_EQ (area.getBounds(), shown ? Rect (0, 24, 1140, 417) : Rect (0, 23, 1140, 420)) << where;
        EXPECT_TRUE (area.isVisible()) << where;
    }

    EditorFixture twice (2.0f);
    EXPECT_EQ (band (twice).getBounds(), Rect (0, 48, 2280, 835));
}

TEST (EditorSequencerBand, TheMapEditorButtonOpensTheEditorsMidiMapWindow)
{
    EditorFixture f;
    auto& window = f.editor->getMidiMapWindow();
    auto& overview = band (f).midiMapOverview;

    EXPECT_EQ (window.getParentComponent(), nullptr);
    EXPECT_EQ (f.editor->getMidiMapPanel().getParentComponent(), &window);
    EXPECT_EQ (f.editor->getMidiMapPanel().mapState, f.processor.midiMapState);

    clickAndDispatch (band (f).bottomSelector.buttons[3]);
    clickAndDispatch (overview.mapEditorButton);
    ASSERT_EQ (window.getParentComponent(), f.editor.get());
    EXPECT_EQ (window.getBounds(), Rect (69, 137, 1003, 376));
    EXPECT_EQ (f.editor->getIndexOfChildComponent (&window), f.editor->getNumChildComponents() - 1);

    // A note chosen in the window reaches the overview's ranges through the shared tree.
    f.editor->getMidiMapPanel().zoneBoxes[2].setSelectedId (61, juce::sendNotificationSync);
    EXPECT_EQ ((int) f.processor.midiMapState["midimap_trig"], 60);
    EXPECT_EQ (band (f).midiTrigPanel.noteLabel.getText(), "C3");

    window.setTopLeftPosition (0, 0);
    clickAndDispatch (overview.mapEditorButton);
    EXPECT_EQ (window.getPosition(), juce::Point<int> (69, 137));

    window.closeButtonPressed();
    EXPECT_EQ (window.getParentComponent(), nullptr);
}

TEST (EditorSequencerBand, ASnapshotDropCopiesThroughTheEditorsProcessor)
{
    EditorFixture f;
    auto& selector = band (f).snapshotPanel.selector;
    auto& param = *f.processor.getValueTreeState().getParameter ("seq_shuffle");

    // Snapshot 1's shuffle made different, then copied onto snapshot 5 on the "Snap" page.
    param.setValueNotifyingHost (0.9f);
    clickAndDispatch (band (f).bottomSelector.buttons[1]);
    selector.getSnapButton (4).itemDropped ({ "snap1", &selector.getSnapButton (0), {} });

    SnapButtonBase::KwConfirmWndw* prompt = nullptr;
    for (auto* child : f.editor->getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            for (auto* content : box->getChildren())
                if (auto* p = dynamic_cast<SnapButtonBase::KwConfirmWndw*> (content))
                    prompt = p;

    ASSERT_NE (prompt, nullptr);
    prompt->okButton.onClick();
    dispatchPendingMessages();

    const auto state = f.processor.createStateXml();
    const auto* shared = state->getChildByName ("SeqCtrl_Snapshot");
    ASSERT_NE (shared, nullptr);
    EXPECT_EQ (shared->getChildByName ("snap5")->getDoubleAttribute ("seq_shuffle"),
               shared->getChildByName ("snap1")->getDoubleAttribute ("seq_shuffle"));
    EXPECT_NE (shared->getChildByName ("snap5")->getDoubleAttribute ("seq_shuffle"),
               shared->getChildByName ("snap2")->getDoubleAttribute ("seq_shuffle"));
}

TEST (EditorSequencerBand, TheFloatingWindowOpensInsideTheEditor)
{
    EditorFixture f;
    auto& area = band (f);

    area.showModUnitWindow (3);
    ASSERT_EQ (area.floatingWindow.getParentComponent(), f.editor.get());
    EXPECT_EQ (area.floatingWindow.getName(), "MOD4");
    // Its place is computed in the area and used as it is in the editor.
    EXPECT_EQ (area.floatingWindow.getBounds(), Rect (309, 70, 522, 276));

    area.floatingWindow.closeButtonPressed();
    EXPECT_EQ (f.editor->findChildWithID ("floatmodwndw"), nullptr);
}
