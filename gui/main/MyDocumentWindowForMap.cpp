/*
 * Creates the always-on-top MIDI map window and centres it in the editor at a size taken from the
 * editor's width.
 */
#include "gui/main/MyDocumentWindowForMap.h"

MyDocumentWindowForMap::MyDocumentWindowForMap()
    : KwEditorChildWindow ("Midi Input Map")
{
    setComponentID (componentId);
    setAlwaysOnTop (true);
}

void MyDocumentWindowForMap::showInside (juce::Component& editor)
{
    const int W = editor.getWidth(), H = editor.getHeight();
    // Both sides follow the width: an 800-wide editor gives a 704 x 264 window.
    const int w = (int) (0.88f * (float) W), h = (int) (0.33f * (float) W);

    setBounds (W / 2 - w / 2, H / 2 - h / 2, w, h);
    setVisible (true);
    editor.addAndMakeVisible (this);
}
