/*
 * A title-bar window placed inside the plugin editor. It shows content it does not own, and its
 * close button removes it from the editor.
 */
#include "gui/main/KwEditorChildWindow.h"

#include <juce_audio_processors/juce_audio_processors.h>

KwEditorChildWindow::KwEditorChildWindow (const juce::String& title)
    : juce::DocumentWindow (title, juce::Colour (0xff000000), juce::DocumentWindow::closeButton, false)
{
    setLookAndFeel (&baseLook.get());
    setUsingNativeTitleBar (false);
    setTitleBarButtonsRequired (juce::DocumentWindow::closeButton, false);
    setDropShadowEnabled (true);
    setDraggable (true);
}

KwEditorChildWindow::~KwEditorChildWindow()
{
    clearContentComponent();
    setLookAndFeel (nullptr);
}

void KwEditorChildWindow::showContent (juce::Component& content)
{
    // false keeps the window's size when the content changes size.
    setContentNonOwned (&content, false);
}

void KwEditorChildWindow::closeButtonPressed()
{
    // This only has an effect when the editor is the window's direct parent.
    if (auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>())
        editor->removeChildComponent (this);
}

bool KwEditorChildWindow::isShownIn (const juce::Component& editor) const
{
    return getParentComponent() == &editor;
}
