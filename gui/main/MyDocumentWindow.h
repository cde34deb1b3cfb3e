#pragma once

#include "gui/main/KwEditorChildWindow.h"

// The floating modulation window: one modulation unit's editor, shown inside the editor
// on request.
class MyDocumentWindow : public KwEditorChildWindow
{
public:
    static constexpr const char* componentId = "floatmodwndw";

    MyDocumentWindow();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyDocumentWindow)
};
