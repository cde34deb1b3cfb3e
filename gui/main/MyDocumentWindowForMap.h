#pragma once

#include "gui/main/KwEditorChildWindow.h"

// The "Midi Input Map" window that holds the MIDI map panel; always on top of the editor's
// other children while it is shown.
class MyDocumentWindowForMap : public KwEditorChildWindow
{
public:
    static constexpr const char* componentId = "midimap";

    MyDocumentWindowForMap();

    // Centres the window in the editor at 0.88 x 0.33 of the editor's width and shows it
    // on top; when it is open already, only places it again.
    void showInside (juce::Component& editor);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyDocumentWindowForMap)
};
