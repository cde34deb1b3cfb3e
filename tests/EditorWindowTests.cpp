// The editor window: its size from the stored scale and the bottom panel, its resize limits
// and aspect, the "Resize" and "Reset Window Size" commands, the size kept in the settings
// file after a resize, undo and redo, notices and dropped files.
#include "EditorTestFixture.h"
#include "gui/main/MainMenuItemId.h"

#include <gtest/gtest.h>

namespace
{
juce::Point<int> sizeOf (const juce::Component& c) { return { c.getWidth(), c.getHeight() }; }
} // namespace

TEST (EditorWindow, OpensAtTheStoredScaleWithTheBottomPanelRule)
{
    struct Case { float scale; bool shown; int width, height; };
    // Width is 1140 times the scale in every row and the shown height 650 times it; the hidden
    // base height is not a whole number (the aspect below is 1140 / 451.75), so hidden rows such
    // as 903 at scale 2 are checked as whole pixels rather than as a product.
    const Case cases[] = {
        { 1.0f, true, 1140, 650 },  { 1.0f, false, 1140, 451 },
        { 2.0f, true, 2280, 1300 }, { 2.0f, false, 2280, 903 },
        { 0.4f, true, 456, 260 },   { 1.1f, true, 1254, 715 },
        { 8.0f, false, 9120, 3613 },
    };

    for (const auto& c : cases)
    {
        EditorFixture f (c.scale, c.shown);
        EXPECT_EQ (sizeOf (*f.editor), juce::Point<int> (c.width, c.height)) << c.scale << (c.shown ? " shown" : " hidden");
        // Whatever the scale or panel state, the main panel covers the whole editor, so nothing
        // else reserves space at its edges.
        EXPECT_EQ (f.mainPanel().getBounds(), f.editor->getLocalBounds());
    }
}

TEST (EditorWindow, ResizeLimitsAndAspectFollowTheBottomPanel)
{
    EditorFixture f;
    auto* constrainer = f.editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);

    EXPECT_TRUE (f.editor->isResizable());
    // 1.7538461538 is 1140 / 650; the limits are the same base at scale 0.4 (456 x 260) and scale
    // 8 (9120 x 5200), the smallest and largest rows of the table above.
    EXPECT_NEAR (f.editor->getAspectRatio(), 1.7538461538, 1e-9);
    EXPECT_EQ (constrainer->getFixedAspectRatio(), f.editor->getAspectRatio());
    EXPECT_EQ (constrainer->getMinimumWidth(), 456);
    EXPECT_EQ (constrainer->getMinimumHeight(), 260);
    EXPECT_EQ (constrainer->getMaximumWidth(), 9120);
    EXPECT_EQ (constrainer->getMaximumHeight(), 5200);

    // Hiding the panel resizes the window in place, switches the aspect to 1140 / 451.75 and
    // writes the choice to the processor's ui state tree, the property the fixture sets before it
    // opens an editor.
    f.editor->setBottomPanelShown (false);
    EXPECT_EQ (sizeOf (*f.editor), juce::Point<int> (1140, 451));
    EXPECT_NEAR (f.editor->getAspectRatio(), 1140.0 / 451.75, 1e-12);
    EXPECT_EQ (constrainer->getFixedAspectRatio(), f.editor->getAspectRatio());
    EXPECT_EQ (constrainer->getMinimumHeight(), 260);
    // Only the height limits follow the panel: the minimum stays 260 while the maximum drops to
    // 3614, which is 451.75 times 8.
    EXPECT_EQ (constrainer->getMaximumHeight(), 3614);
    EXPECT_FALSE ((bool) f.processor.uiStateTree.getProperty ("bottompanel"));

    f.editor->setBottomPanelShown (true);
    EXPECT_EQ (sizeOf (*f.editor), juce::Point<int> (1140, 650));
    EXPECT_EQ (constrainer->getMaximumHeight(), 5200);
}

TEST (EditorWindow, ResizeCommandsSetTheFullBaseAspectTimesTheScale)
{
    // "50%" to "200%" in menu order.
    const int sizes[][2] = {
        { 570, 325 },   { 684, 390 },   { 798, 455 },   { 912, 520 },   { 1026, 585 },  { 1140, 650 },
        { 1254, 715 },  { 1368, 780 },  { 1482, 844 },  { 1596, 910 },  { 1710, 975 },  { 1824, 1040 },
        { 1938, 1105 }, { 2052, 1170 }, { 2166, 1235 }, { 2280, 1300 },
    };

    // The fixture opens with the panel hidden, yet every command gives the full 1140 x 650 aspect
    // times the scale; for example, item 3 is 80% and gives 912 x 520.
    EditorFixture f (1.0f, false);

    for (int item = 0; item < 16; ++item)
    {
        f.editor->handleMenuResult (firstResizeItemId + item);
        EXPECT_EQ (sizeOf (*f.editor), juce::Point<int> (sizes[item][0], sizes[item][1])) << (50 + 10 * item) << "%";
        // Exact float equality: the stored scale must equal item * 0.1f + 0.5f, e.g. 0.8f for item
        // 3.
        EXPECT_EQ (f.processor.windowScaleFactor, (float) item * 0.1f + 0.5f);
    }

    // The last command is 200%, and the settings file then holds that scale; it is compared as a
    // widened float because the processor keeps the scale as one.
    EXPECT_EQ (f.savedSetting ("window_scalefactor").getDoubleValue(), (double) 2.0f);

    // Reset goes back to scale 1 with the bottom panel's full height, even though the panel was
    // hidden when the test opened.
    f.editor->handleMenuResult (resetWindowSizeItemId);
    EXPECT_EQ (sizeOf (*f.editor), juce::Point<int> (1140, 650));

    // An id that no item has leaves the size as it was.
    f.editor->handleMenuResult (-1);
    EXPECT_EQ (sizeOf (*f.editor), juce::Point<int> (1140, 650));
}

TEST (EditorWindow, ANewSizeIsKeptInTheSettingsFileAfterThePause)
{
    EditorFixture f;
    f.editor->setSize (1254, 715);
    // A resize only arms sizeSavingTimer for 300 ms; the file is written when the timer fires,
    // which the test brings about by calling timerCallback directly instead of waiting.
    EXPECT_TRUE (f.editor->isTimerRunning (Kwvarnolt2_freeAudioProcessorEditor::sizeSavingTimer));
    EXPECT_EQ (f.editor->getTimerInterval (Kwvarnolt2_freeAudioProcessorEditor::sizeSavingTimer), 300);

    f.editor->timerCallback (Kwvarnolt2_freeAudioProcessorEditor::sizeSavingTimer);

    EXPECT_FALSE (f.editor->isTimerRunning (Kwvarnolt2_freeAudioProcessorEditor::sizeSavingTimer));
    EXPECT_EQ (f.savedSetting ("window_width"), "1254");
    EXPECT_EQ (f.savedSetting ("window_height"), "715");
    // The scale follows from the width, 1254 / 1140 = 1.1, and is kept as a float, hence the
    // comparison with (double) 1.1f.
    EXPECT_EQ (f.savedSetting ("window_scalefactor").getDoubleValue(), (double) 1.1f);
    EXPECT_EQ (f.processor.windowScaleFactor, 1.1f);

    // The next editor opens at the kept scale.
    f.open();
    // open() builds a new editor on the same processor, which reopens at the kept scale of 1.1 and
    // so at 1254 x 715.
    EXPECT_EQ (sizeOf (*f.editor), juce::Point<int> (1254, 715));
}

TEST (EditorWindow, WithoutTheResizeCornerSettingNothingIsWritten)
{
    EditorFixture f;
    f.processor.resizeRightCorner = false;
    // The editor is rebuilt after the setting changes; the main panel then being the last child
    // shows that no corner resizer was added above it.
    f.open();
    EXPECT_EQ (f.editor->getChildComponent (f.editor->getNumChildComponents() - 1), f.editor->getMainPanel())
        << "no corner resizer";

    f.editor->setSize (1254, 715);
    f.editor->timerCallback (Kwvarnolt2_freeAudioProcessorEditor::sizeSavingTimer);

    // With the setting off, the timer callback saves nothing: no settings file appears, and the
    // scale stays 1.0 despite the 1254-pixel width.
    EXPECT_FALSE (f.settingsFile().existsAsFile());
    EXPECT_EQ (f.processor.windowScaleFactor, 1.0f);
}

TEST (EditorWindow, UndoAndRedoStepThroughParameterChanges)
{
    EditorFixture f;
    auto& undoButton = f.menuBar().getButton (KwVarnolt2_MenuPanel::undoButton);
    auto& redoButton = f.menuBar().getButton (KwVarnolt2_MenuPanel::redoButton);
    auto* clock = f.processor.valueTreeState.getParameter ("seq_clock");
    ASSERT_NE (clock, nullptr);
    const float start = clock->getValue();

    // Nothing to undo or redo yet: nothing happens.
    undoButton.triggerClick();
    redoButton.triggerClick();
    dispatchPendingMessages();
    EXPECT_EQ (clock->getValue(), start);

    // The two beginNewTransaction calls bracket the change as an undo step of its own.
    f.processor.undoManager.beginNewTransaction();
    clock->setValueNotifyingHost (clock->convertTo0to1 (3.0f));
    f.processor.valueTreeState.copyState();   // the tree takes the new value, and the history with it
    f.processor.undoManager.beginNewTransaction();
    ASSERT_TRUE (f.processor.undoManager.canUndo());

    undoButton.triggerClick();
    dispatchPendingMessages();
    EXPECT_EQ (clock->getValue(), start);

    redoButton.triggerClick();
    dispatchPendingMessages();
    EXPECT_EQ (clock->convertFrom0to1 (clock->getValue()), 3.0f);
    // With the single recorded step redone, nothing is left to redo.
    EXPECT_FALSE (f.processor.undoManager.canRedo());
}

TEST (EditorWindow, ANewNoticeReplacesTheLastAndAClickHidesIt)
{
    // Scale 1.3 checks that the notice covers the editor's scaled bounds, not the 1140 x 650 base.
    EditorFixture f (1.3f);
    f.editor->showMessage ("first", juce::Colour (0xff202020), juce::Colour (0xffdddddd));
    f.editor->showMessage ("second", juce::Colour (0xff202020), juce::Colour (0xffdddddd));

    int notices = 0;
    for (auto* child : f.editor->getChildren())
        notices += dynamic_cast<KwMessageWindow*> (child) != nullptr ? 1 : 0;

    auto* notice = f.editor->getMessageWindow();
    ASSERT_NE (notice, nullptr);
    // Two showMessage calls leave a single KwMessageWindow child holding the second text, so a new
    // notice replaces the old one rather than stacking.
    EXPECT_EQ (notices, 1);
    EXPECT_EQ (notice->message, "second");
    EXPECT_EQ (notice->getBounds(), f.editor->getLocalBounds());
    // A higher child index than the main panel puts the notice in front of it, covering the whole
    // editor until it is clicked.
    EXPECT_GT (f.editor->getIndexOfChildComponent (notice), f.editor->getIndexOfChildComponent (f.editor->getMainPanel()));

    // A hand-built single-click event whose event and origin component are both the notice;
    // mouseDown alone is enough to hide it.
    const juce::MouseEvent click (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  notice, notice, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);
    notice->mouseDown (click);
    EXPECT_FALSE (notice->isVisible());
}

TEST (EditorWindow, OnlyAZipArchiveFirstInTheDropIsLoaded)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto path = [&] (const char* name) { return folder.getChildFile (name).getFullPathName(); };

    struct Case { juce::StringArray files; juce::String expected; };
    // Only the first dropped path counts, and only a lower-case ".zip" ending qualifies:
    // "Bass.ZIP", a .txt placed before a zip, a bare "zip" and an empty drop all give no archive.
    const Case cases[] = {
        { {}, {} },
        { { path ("Bass.zip") }, path ("Bass.zip") },
        { { path ("Bass.ZIP") }, {} },
        { { path ("Lead.zip"), path ("Bass.zip") }, path ("Lead.zip") },
        { { path ("notes.txt"), path ("Bass.zip") }, {} },
        { { path ("Bass.kwpreset") }, {} },
        { { path ("Folder.zip/readme") }, {} },
        { { path ("zip") }, {} },
    };

    for (const auto& c : cases)
    {
        const auto archive = Kwvarnolt2_freeAudioProcessorEditor::presetArchiveInDrop (c.files);
        // A default File stands for "no archive" and is compared as an empty string.
        EXPECT_EQ (archive == juce::File() ? juce::String() : archive.getFullPathName(), c.expected)
            << c.files.joinIntoString (", ");
    }

    EditorFixture f;
    // The editor takes an interest in any dragged files, even a .wav, though presetArchiveInDrop
    // would find no archive among them.
    EXPECT_TRUE (f.editor->isInterestedInFileDrag ({ path ("anything.wav") }));
}
