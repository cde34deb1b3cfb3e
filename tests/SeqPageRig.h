#pragma once

// A sequencer page inside the editor, attached to the plug-in's parameters. The page is made
// from the processor and the step display value, so each page takes what it needs.
#include "tests/SeqPanelTestSupport.h"

namespace SeqPanelTest
{
    template <typename Page>
    struct PageRig
    {
        template <typename MakePage>
        PageRig (MakePage&& makePage, int w, int h) : page (makePage (plugin.processor, stepDisplay))
        {
            plugin.editor.addAndMakeVisible (page);
            page.setBounds (0, 0, w, h);
            page.attachParameters (plugin.state());
        }

        ~PageRig() { plugin.editor.removeChildComponent (&page); }

        // A press of a randomise button: the right button initialises.
        static void press (juce::Component& button, bool right)
        {
            button.mouseDown (mouseAt (button, { 3.0f, 3.0f }, right ? juce::ModifierKeys::rightButtonModifier
                                                                     : juce::ModifierKeys::leftButtonModifier));
        }

        Plugin plugin;
        juce::Value stepDisplay { -1 };
        Page page;
    };
}
