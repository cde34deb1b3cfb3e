#pragma once

#include "tests/GuiKitTestSupport.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"

// The sequencer-mode area on a real processor: its parameter tree, interface state, MIDI
// map tree and published positions, inside an editor of the base size.
namespace SeqModeArea
{
    inline KwVarn2_SeqModeMainPanel::Sources sourcesOf (Kwvarnolt2_freeAudioProcessor& p)
    {
        return { p.getValueTreeState(), p.uiStateTree, p.colorMode, p.stepDisplay, p.chainPositionDisplay,
                 p.midiMapState, p.modRecords, &p.euclidSeqData };
    }

    inline juce::RangedAudioParameter& parameter (Kwvarnolt2_freeAudioProcessor& p, const juce::String& id)
    {
        auto* param = p.getValueTreeState().getParameter (id);
        jassert (param != nullptr);
        return *param;
    }

    // Sets a parameter's plain value as a host does.
    inline void setFromHost (Kwvarnolt2_freeAudioProcessor& p, const juce::String& id, float plainValue)
    {
        auto& param = parameter (p, id);
        param.setValueNotifyingHost (param.convertTo0to1 (plainValue));
    }

    inline float valueOf (Kwvarnolt2_freeAudioProcessor& p, const juce::String& id)
    {
        auto& param = parameter (p, id);
        return param.convertFrom0to1 (param.getValue());
    }

    // Stores a MIDI-map zone's value, or removes the property for a void value.
    inline void setZone (juce::ValueTree& midiMapState, const juce::Identifier& zone, const juce::var& value)
    {
        if (value.isVoid())
            midiMapState.removeProperty (zone, nullptr);
        else
            midiMapState.setProperty (zone, value, nullptr);
    }

    // Runs a button's click as the framework delivers a mouse click: posted, then dispatched.
    inline void click (juce::Button& button)
    {
        button.triggerClick();
        while (juce::dispatchNextMessageOnSystemQueue (true)) {}
    }

    // Counts the host-visible changes of one parameter.
    struct ChangeCounter : juce::AudioProcessorParameter::Listener
    {
        explicit ChangeCounter (juce::AudioProcessorParameter& p) : param (p) { param.addListener (this); }
        ~ChangeCounter() override { param.removeListener (this); }
        void parameterValueChanged (int, float) override { ++changes; }
        void parameterGestureChanged (int, bool) override {}

        juce::AudioProcessorParameter& param;
        int changes = 0;
    };

    struct Fixture
    {
        explicit Fixture (int panelHeight = 417)
        {
            editor.addAndMakeVisible (panel);
            panel.setBounds (0, 24, 1140, panelHeight);
        }

        ~Fixture()
        {
            panel.hideModUnitWindow();
            editor.removeChildComponent (&panel);
        }

        GuiKitTest::ScopedBaseLookAndFeel look;
        Kwvarnolt2_freeAudioProcessor processor;
        GuiKitTest::TestEditor editor { processor, 1140, 650 };
        KwVarn2_SeqModeMainPanel panel { sourcesOf (processor) };
    };
}
