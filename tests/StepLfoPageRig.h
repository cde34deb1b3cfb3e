#pragma once

// The step-LFO page of unit 2 under test: bound to a real processor's parameters and
// sitting in an editor of that processor, so it finds the settings (its preset folder)
// and reports failures the way it does in the plug-in.
#include "tests/SeqPanelTestSupport.h"
#include "gui/mod/KwMod_StepLfoPanel.h"

namespace StepLfoTest
{
    // An editor that keeps the failures it is asked to show.
    struct Editor : public GuiKitTest::TestEditor
    {
        using GuiKitTest::TestEditor::TestEditor;
        void reportFailure (const juce::String& text) override { failures.add (text); }
        juce::StringArray failures;
    };

    struct Rig
    {
        explicit Rig (int unitIndex = 1, int width = 1000, int height = 500)
            : unit (unitIndex), page (processor.modStepLfoData[unitIndex])
        {
            page.attachParameters (state(), unitIndex);
            page.setSize (width, height);
            editor.addAndMakeVisible (page);
        }

        juce::AudioProcessorValueTreeState& state() { return processor.getValueTreeState(); }

        // "mod" + N + suffix, with the step number appended for step rows.
        juce::String id (const juce::String& suffix, int step = 0) const
        {
            return "mod" + juce::String (unit + 1) + suffix + (step > 0 ? juce::String (step) : juce::String());
        }

        float value (const juce::String& suffix, int step = 0) { return state().getRawParameterValue (id (suffix, step))->load(); }

        void set (const juce::String& suffix, int step, float plainValue)
        {
            auto* p = state().getParameter (id (suffix, step));
            p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
        }

        // The sixteen plain values of a step row.
        std::vector<float> row (const juce::String& suffix)
        {
            std::vector<float> values;
            for (int step = 1; step <= 16; ++step)
                values.push_back (value (suffix, step));
            return values;
        }

        void setRow (const juce::String& suffix, const std::vector<float>& values)
        {
            for (int step = 1; step <= 16; ++step)
                set (suffix, step, values[(size_t) step - 1]);
        }

        // Every step parameter and control value of the pattern, for comparing two units.
        std::vector<float> pattern()
        {
            std::vector<float> all;
            for (auto* suffix : { "_slfo_w", "_slfo_vl", "_slfo_lk", "_slfo_m1_r", "_slfo_m2_r", "_slfo_on" })
                for (float v : row (suffix))
                    all.push_back (v);
            for (auto* suffix : { "_slfo_spd", "_slfo_start", "_slfo_size", "_slfo_stepratemode", "_slfo_swg" })
                all.push_back (value (suffix));
            return all;
        }

        const int unit;
        Kwvarnolt2_freeAudioProcessor processor;
        Editor editor { processor, 1140, 650 };
        KwMod_StepLfoPanel page;
    };

    using SeqPanelTest::mouseAt;
}
