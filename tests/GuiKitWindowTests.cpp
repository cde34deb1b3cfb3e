/*
 * Exercises the kit's pop-up windows and the tooltip display inside a headless editor. Prompts are
 * launched from a panel that records the overwrite choices it receives, then found as the
 * juce::CallOutBox child of the editor and, inside that box, as content of the expected type.
 * Launching and clicking go through the message loop, so the tests pump it until the box appears
 * or disappears, and the prompt fixture dismisses any box still open and dispatches pending
 * messages before the editor is torn down. Layouts are checked as exact rectangles, and drawing is
 * checked through a few rendered pixel colours.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "tests/MessageLoop.h"
#include "gui/kit/KwMessageWindow.h"
#include "gui/kit/KwOverWritePresetWndw.h"
#include "gui/kit/TooltipComponent.h"

namespace
{
    // Overrides onOverwriteChoice only to record each choice in order, so a test can check which
    // answer arrived and that it arrived once.
    class PresetOwnerPanel : public KwVarnolt2_GuiBase
    {
    public:
        void onOverwriteChoice (int choice) override { choices.add (choice); }
        juce::Array<int> choices;
    };

    // Searches the editor's direct children only and returns the first call-out box, or null.
    juce::CallOutBox* findCallOut (juce::Component& editor)
    {
        for (auto* child : editor.getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
                return box;

        return nullptr;
    }

    // Returns the first direct child of the box that casts to the given type, or null when the
    // content is of another type or absent.
    template <typename ContentType>
    ContentType* findContent (juce::CallOutBox& box)
    {
        for (auto* child : box.getChildren())
            if (auto* content = dynamic_cast<ContentType*> (child))
                return content;

        return nullptr;
    }

    // A preset panel inside an editor with a save button to point at.
    struct PromptFixture
    {
        // The panel sits at (100, 50) in the editor and the button at (10, 10) in the panel, so
        // the button is at (110, 60) in editor coordinates.
        PromptFixture()
        {
            fixture.editor.addAndMakeVisible (panel);
            panel.setBounds (100, 50, 300, 200);
            panel.addAndMakeVisible (saveButton);
            saveButton.setBounds (10, 10, 60, 20);
        }

        // The destructor body runs before any member is destroyed, so an open box is dismissed
        // while the editor and panel still exist.
        ~PromptFixture()
        {
            // The box belongs to its launcher; dismissing lets it delete itself.
            if (auto* box = findCallOut (fixture.editor))
                box->dismiss();

            // Handles the messages the dismissal leaves pending, so the box is gone before the
            // editor it was added to.
            dispatchPendingMessages();
        }

        // Declared first and so destroyed last: the panel and button are removed from the editor
        // before the fixture's deleteAllChildren runs, which would otherwise delete these member
        // objects.
        GuiKitTest::EditorFixture fixture;
        PresetOwnerPanel panel;
        juce::TextButton saveButton { "Save" };
    };
}

TEST (GuiKitOverwritePrompt, LaysOutTitleAndTwoFlushButtons)
{
    // Built with a null first argument, so the prompt has no owner; the first colour is the
    // background seen at (2, 2), and the third and fourth become the buttons' normal and on
    // colours.
    KwOverWritePresetWndw prompt (nullptr, "Overwrite existing file?", juce::Colour (0xffd35c37), juce::Colour (0xffdddddd),
                                  juce::Colour (0xff8c3d24), juce::Colour (0xffdd8165),
                                  juce::Colour (0xffdddddd), juce::Colour (0xffdddddd));
    prompt.setSize (216, 114);

    // At 216 by 114 the title is 182 wide from x 17, and the 75-wide buttons start at x 21 and
    // 120, leaving 24 between them (96 to 120).
    EXPECT_EQ (prompt.titleArea, juce::Rectangle<int> (17, 23, 182, 17));
    EXPECT_EQ (prompt.buttons[0].getBounds(), juce::Rectangle<int> (21, 62, 75, 33));
    EXPECT_EQ (prompt.buttons[1].getBounds(), juce::Rectangle<int> (120, 62, 75, 33));
    EXPECT_EQ (prompt.buttons[0].getButtonText(), "Overwrite");
    EXPECT_EQ (prompt.buttons[1].getButtonText(), "Save as new");
    // The command IDs are the choice numbers the owner receives: clicking the second button
    // delivers 1, as the next test shows.
    EXPECT_EQ (prompt.buttons[0].getCommandID(), 0);
    EXPECT_EQ (prompt.buttons[1].getCommandID(), 1);
    EXPECT_EQ (prompt.buttons[1].findColour (juce::TextButton::buttonColourId).getARGB(), 0xff8c3d24u);
    EXPECT_EQ (prompt.buttons[1].findColour (juce::TextButton::buttonOnColourId).getARGB(), 0xffdd8165u);

    const auto image = GuiKitTest::render (prompt);
    EXPECT_EQ (GuiKitTest::argbAt (image, 2, 2), 0xffd35c37u);
    // (23, 64) lies inside the first button, so both buttons share the normal colour checked above
    // for the second.
    EXPECT_EQ (GuiKitTest::argbAt (image, 23, 64), 0xff8c3d24u);
}

TEST (GuiKitOverwritePrompt, LaunchedInsideTheEditorAndAnswersOnce)
{
    PromptFixture f;
    f.panel.launchOverwritePrompt (f.saveButton);
    // The box is found only after the message loop has run.
    runMessageLoopUntil ([&] { return findCallOut (f.fixture.editor) != nullptr; });

    auto* box = findCallOut (f.fixture.editor);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->findColour (juce::BubbleComponent::backgroundColourId).getARGB(), 0xffd35c37u);
    EXPECT_EQ (box->findColour (juce::BubbleComponent::outlineColourId).getARGB(), 0xffddddddu);

    auto* prompt = findContent<KwOverWritePresetWndw> (*box);
    ASSERT_NE (prompt, nullptr);
    EXPECT_EQ (prompt->getWidth(), 216);
    EXPECT_EQ (prompt->getHeight(), 114);

    // The choice and the closing of the box only show once the message loop below has run.
    prompt->buttons[1].triggerClick();
    runMessageLoopUntil ([&] { return findCallOut (f.fixture.editor) == nullptr; });

    // An array of exactly one element also catches a choice delivered twice.
    EXPECT_EQ (f.panel.choices, juce::Array<int> { 1 });
    EXPECT_EQ (findCallOut (f.fixture.editor), nullptr);
}

// A click on a prompt whose owner panel has been destroyed must still close the box, with no
// choice to record.
TEST (GuiKitOverwritePrompt, ClickAfterTheOwnerIsGoneOnlyCloses)
{
    PromptFixture f;
    auto owner = std::make_unique<PresetOwnerPanel>();
    f.fixture.editor.addAndMakeVisible (*owner);
    owner->launchOverwritePrompt (f.saveButton);
    runMessageLoopUntil ([&] { return findCallOut (f.fixture.editor) != nullptr; });

    auto* box = findCallOut (f.fixture.editor);
    ASSERT_NE (box, nullptr);
    auto* prompt = findContent<KwOverWritePresetWndw> (*box);
    ASSERT_NE (prompt, nullptr);

    owner.reset(); // the effect unit is removed while its prompt is open
    prompt->buttons[0].triggerClick();
    runMessageLoopUntil ([&] { return findCallOut (f.fixture.editor) == nullptr; });

    EXPECT_EQ (findCallOut (f.fixture.editor), nullptr);
}

// A panel with no editor above it opens nothing: after both calls and a dispatch, its only child
// is still the button it was given.
TEST (GuiKitOverwritePrompt, NothingOpensOutsideTheEditor)
{
    PresetOwnerPanel loose;
    juce::TextButton button;
    loose.addAndMakeVisible (button);
    loose.launchOverwritePrompt (button);
    loose.showPresetFolderNotFound (button);
    dispatchPendingMessages();
    EXPECT_EQ (loose.getNumChildComponents(), 1);
}

TEST (GuiKitMessageWindow, PresetFolderNotFoundIsSizedFromTheEditorHeight)
{
    PromptFixture f;
    // In the fixture's default editor, 650 high, the window comes out 780 by 227.
    f.panel.showPresetFolderNotFound (f.saveButton);
    runMessageLoopUntil ([&] { return findCallOut (f.fixture.editor) != nullptr; });

    auto* box = findCallOut (f.fixture.editor);
    ASSERT_NE (box, nullptr);
    auto* window = findContent<KwMessageWindow> (*box);
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getWidth(), 780);
    EXPECT_EQ (window->getHeight(), 227);
    EXPECT_EQ (window->message, "Preset folder not found");
    EXPECT_EQ (window->boxColour.getARGB(), 0xff414b64u);
    EXPECT_EQ (window->textColour.getARGB(), 0xffccced4u);
    // The box takes the editor's defaults from the shared look-and-feel.
    EXPECT_EQ (box->findColour (juce::BubbleComponent::backgroundColourId).getARGB(), 0xff414b64u);
    EXPECT_EQ (box->findColour (juce::BubbleComponent::outlineColourId).getARGB(), 0xffccccccu);
}

TEST (GuiKitMessageWindow, LayoutAndDrawing)
{
    struct LayoutCase { int w, h; juce::Rectangle<int> box, text; };
    // At 780 by 227 the box is inset 79 on every side (622 = 780 - 158, 69 = 227 - 158) and the
    // text 10 further in at the top and sides; with zero height there is no inset at all, and at
    // 10 by 40 the inset passes the width, which clamps to 0.
    const LayoutCase cases[] = {
        { 780, 227, { 79, 79, 622, 69 }, { 89, 89, 602, 45 } },
        { 100, 0, { 0, 0, 100, 0 }, { 0, 0, 100, 0 } },
        { 10, 40, { 14, 14, 0, 12 }, { 15, 15, 0, 9 } },
    };

    for (const auto& c : cases)
    {
        KwMessageWindow window ("About", juce::Colour (0xff414b64), juce::Colour (0xffccced4), {}, {}, {}, {});
        window.setSize (c.w, c.h);
        EXPECT_EQ (window.boxArea, c.box) << c.w << " x " << c.h;
        EXPECT_EQ (window.textArea, c.text) << c.w << " x " << c.h;
        EXPECT_GE (window.textArea.getWidth(), 0);
        EXPECT_GE (window.textArea.getHeight(), 0);
        // Every size is opaque, so paint must cover the whole area; the black at (5, 5) below is
        // that fill outside the box.
        EXPECT_TRUE (window.isOpaque());
    }

    KwMessageWindow window ("About", juce::Colour (0xff414b64), juce::Colour (0xffccced4), {}, {}, {}, {});
    window.setSize (780, 227);
    const auto image = GuiKitTest::render (window);
    EXPECT_EQ (GuiKitTest::argbAt (image, 5, 5), 0xff000000u);
    // (81, 81) lies inside the box inset by 79, so it shows the box colour.
    EXPECT_EQ (GuiKitTest::argbAt (image, 81, 81), 0xff414b64u);
}

TEST (GuiKitMessageWindow, AClickHidesTheEditorsMessageWindow)
{
    GuiKitTest::EditorFixture f;
    // Created with new because the fixture's destructor deletes all of the editor's children.
    auto* about = new KwMessageWindow ("About", juce::Colour (0xff414b64), juce::Colour (0xffccced4), {}, {}, {}, {});
    f.editor.addAndMakeVisible (about);
    f.editor.messageWindow = about;
    auto* other = new juce::Label();
    f.editor.addAndMakeVisible (other);
    // Put on top first, so ending at index 0 shows that the click moved it behind the label.
    about->toFront (false);

    // A synthetic single click whose originator and event component are both the window; mouseDown
    // is then called on the window itself rather than being sent through the desktop.
    const juce::MouseEvent click (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  about, about, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);
    about->mouseDown (click);

    EXPECT_FALSE (about->isVisible());
    EXPECT_EQ (f.editor.getIndexOfChildComponent (about), 0);
}

TEST (GuiKitTooltipDisplay, ShowsTheTipOfTooltipClientsOnly)
{
    TooltipComponent tooltip;
    EXPECT_EQ (tooltip.getName(), "tooltip");
    EXPECT_TRUE (tooltip.getText().isEmpty());

    juce::TextButton button;
    button.setTooltip ("Changes the running direction");
    juce::Component plain;

    // Tips come from components that expose one; a plain component and a null pointer both give an
    // empty string.
    EXPECT_EQ (tooltip.getTipFor (&button), "Changes the running direction");
    EXPECT_EQ (tooltip.getTipFor (&plain), "");
    EXPECT_EQ (tooltip.getTipFor (nullptr), "");

    // No real mouse over anything here: a poll clears the text.
    tooltip.setText ("stale", juce::dontSendNotification);
    tooltip.refreshFromMouse();
    EXPECT_TRUE (tooltip.getText().isEmpty());
}

TEST (GuiKitTooltipDisplay, NothingShowsWhileAModalComponentBlocksTheControl)
{
    TooltipComponent tooltip;
    juce::TextButton button;
    button.setTooltip ("Changes the running direction");

    juce::Component modal;
    modal.enterModalState (false);
    // While another component is modal the button counts as blocked, and its tip is withheld.
    ASSERT_TRUE (button.isCurrentlyBlockedByAnotherModalComponent());
    EXPECT_EQ (tooltip.getTipFor (&button), "");
    modal.exitModalState (0);
    // Repeated through the message loop until it passes, so the tip may return only after pending
    // messages have run.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return tooltip.getTipFor (&button) == "Changes the running direction"; }));
}
