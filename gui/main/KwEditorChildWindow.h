#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "gui/kit/KwCLAF_Base.h"

// A window that lives inside the editor rather than on the desktop: our own title bar
// with a close button on the right, a drop shadow, draggable, and content that it shows
// but does not own. Its close button takes it out of the editor; the window object stays.
class KwEditorChildWindow : public juce::DocumentWindow
{
public:
    explicit KwEditorChildWindow (const juce::String& title);
    ~KwEditorChildWindow() override;

    void showContent (juce::Component& content);
    void closeButtonPressed() override;

    // Whether the window is currently one of the editor's children.
    bool isShownIn (const juce::Component& editor) const;

private:
    juce::SharedResourcePointer<KwCLAF_Base> baseLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwEditorChildWindow)
};
