#pragma once

#include "tests/GuiKitTestSupport.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

// The modulator panels under test sit in an editor (the kit's test editor) and are bound
// to a real processor's parameters.
namespace ModPanelTest
{
struct Rig
{
    Rig() : editor (nullProcessor, 1140, 650) {}
    ~Rig() { editor.removeAllChildren(); }

    juce::AudioProcessorValueTreeState& state() { return processor.getValueTreeState(); }

    float value (const juce::String& id) { return state().getRawParameterValue (id)->load(); }

    // A change as the host makes it: normalised, notifying every listener.
    void setFromHost (const juce::String& id, float plainValue)
    {
        auto* parameter = state().getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    void show (juce::Component& panel, int w, int h)
    {
        panel.setSize (w, h);
        editor.addAndMakeVisible (panel);
    }

    Kwvarnolt2_freeAudioProcessor processor;
    GuiKitTest::NullProcessor nullProcessor;
    GuiKitTest::TestEditor editor;
};
} // namespace ModPanelTest
