#pragma once

#include "gui/kit/KwMessageWindow.h"

#include <memory>

// The notices the editor shows over its whole area in its message window: the
// About text and the reports of preset files that could not be saved or loaded.
// A click on a notice hides it.
class EditorNotice
{
public:
    static juce::String aboutText();

    static std::unique_ptr<KwMessageWindow> createAbout();
    static std::unique_ptr<KwMessageWindow> createFailure (const juce::String& text);

    // Replaces the editor's current notice (held in `slot`) by `notice`, shown
    // in front of everything over the editor's whole area.
    static void show (juce::Component& editor, std::unique_ptr<KwMessageWindow>& slot,
                      std::unique_ptr<KwMessageWindow> notice);
};
