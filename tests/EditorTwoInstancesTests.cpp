// Hosts run several instances of the plug-in in one process, each with its own editor. The
// editors share the base look, which is the desktop's default while any of them is open:
// closing one leaves the other's picture, menus and prompts as they were, and only the last
// one to close takes the look off the desktop.
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "HostXErrorHandler.h"
#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

namespace
{
using Editor = Kwvarnolt2_freeAudioProcessorEditor;
using Menu = KwVarnolt2_MenuPanel;

juce::Image pictureOf (Editor& editor)
{
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (image);
    editor.paintEntireComponent (g, true);
    return image;
}

juce::CallOutBox* callOutIn (Editor& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            return box;

    return nullptr;
}

// The editor as it shows a prompt: the "Preset folder not found" call-out at its preset
// button, drawn afresh.
juce::Image pictureWithPrompt (Editor& editor)
{
    auto& menuBar = editor.getMainPanel()->menuPanel;
    menuBar.showPresetFolderNotFound (menuBar.getButton (Menu::presetButton));
    dispatchPendingMessages();

    auto* box = callOutIn (editor);
    if (box == nullptr)
        return {};

    editor.getMainPanel()->repaint();
    const auto picture = pictureOf (editor);
    box->dismiss();
    dispatchPendingMessages();
    return picture;
}

// The look the editor's main menu draws with: menus hang on the desktop, outside the editor,
// and take the desktop's default. Needs an X display.
const juce::LookAndFeel* lookOfMainMenu (Editor& editor)
{
    editor.showMainMenu (editor.getMainPanel()->menuPanel.getButton (Menu::menuButton));
    const juce::LookAndFeel* look = nullptr;

    runMessageLoopUntil ([&]
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = desktop.getComponent (i); window != nullptr && window->getName() == "menu")
                look = &window->getLookAndFeel();
        return look != nullptr;
    });

    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();
    return look;
}

bool defaultLookIsOurs()
{
    return dynamic_cast<KwCLAF_Base*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr;
}
} // namespace

TEST (EditorsOfTwoInstances, ClosingOneLeavesTheOthersLookAndTheLastReleasesIt)
{
    const bool withMenus = std::getenv ("DISPLAY") != nullptr;
    std::optional<HostXErrorHandler> xErrors;
    if (withMenus)
        xErrors.emplace();

    for (const int closingFirst : { 0, 1 })
    {
        SCOPED_TRACE ("instance " + juce::String (closingFirst + 1) + " closes first");

        std::array<std::unique_ptr<Kwvarnolt2_freeAudioProcessor>, 2> processors;
        std::array<std::unique_ptr<Editor>, 2> editors;

        for (size_t i = 0; i < 2; ++i)
        {
            processors[i] = std::make_unique<Kwvarnolt2_freeAudioProcessor>();
            editors[i] = std::make_unique<Editor> (*processors[i]);
        }

        dispatchPendingMessages();
        auto& staying = *editors[(size_t) (1 - closingFirst)];
        const auto before = pictureWithPrompt (staying);
        ASSERT_TRUE (before.isValid());
        ASSERT_TRUE (defaultLookIsOurs());

        editors[(size_t) closingFirst].reset();
        dispatchPendingMessages();

        // What the open editor shows, and what it builds from now on, keeps the plug-in's look.
        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &staying.baseLookAndFeel.get());
        const juce::Component windowBuiltNow;
        EXPECT_EQ (&windowBuiltNow.getLookAndFeel(), &staying.baseLookAndFeel.get());

        const auto after = pictureWithPrompt (staying);
        ASSERT_TRUE (after.isValid());
        ASSERT_EQ (after.getBounds(), before.getBounds());
        int differing = 0;
        for (int y = 0; y < after.getHeight(); ++y)
            for (int x = 0; x < after.getWidth(); ++x)
                differing += after.getPixelAt (x, y) != before.getPixelAt (x, y) ? 1 : 0;
        EXPECT_EQ (differing, 0) << "pixels that changed when the other editor closed";

        if (withMenus)
            EXPECT_EQ (lookOfMainMenu (staying), &staying.baseLookAndFeel.get());

        // The last editor to close takes the look off the desktop.
        editors[(size_t) (1 - closingFirst)].reset();
        dispatchPendingMessages();
        EXPECT_FALSE (defaultLookIsOurs());
    }
}
