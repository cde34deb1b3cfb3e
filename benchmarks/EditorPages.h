#pragma once

#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <functional>
#include <memory>
#include <vector>

// Every page a user can bring up in the editor, each as the steps that bring a plug-in and
// its editor there: each sequencer mode's panel, each bottom tab, the unit window on each
// kind of modulation unit, the rack with all nine effects expanded and the MIDI map window.
struct EditorPage
{
    using Processor = Kwvarnolt2_freeAudioProcessor;
    using Editor = Kwvarnolt2_freeAudioProcessorEditor;

    const char* name;
    // Brings the plug-in into the page's state; the editor may be open or not.
    std::function<void (Processor&)> prepare;
    // Brings the open editor to the page.
    std::function<void (Editor&)> show = {};
    // Whether what the steps started through the message queue has arrived.
    std::function<bool (Editor&)> isShown = {};

    // The page's state, then an editor at the given scale brought to the page, with the
    // message thread run until what the steps posted has arrived.
    std::unique_ptr<Editor> open (Processor& processor, float scale) const;

    static const std::vector<EditorPage>& all();
};
