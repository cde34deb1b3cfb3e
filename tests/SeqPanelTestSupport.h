#pragma once

// The sequencer panels under test: the plug-in's own processor with its parameter
// tree, an editor for the panels to sit in, and mouse events in a component's
// coordinates.
#include "tests/GuiKitTestSupport.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "gui/seq/SeqStepPanelBase.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace SeqPanelTest
{
    struct Plugin
    {
        Plugin() : editor (processor, 1140, 650) {}
        ~Plugin() { editor.removeAllChildren(); }

        juce::AudioProcessorValueTreeState& state() { return processor.getValueTreeState(); }

        float value (const juce::String& id) { return state().getRawParameterValue (id)->load(); }

        void set (const juce::String& id, float plainValue)
        {
            auto* p = state().getParameter (id);
            p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
        }

        // The ID of step n in a row: the step number replaces "#" ("seq_acc#_modsrc1") or
        // follows the stem.
        static juce::String stepId (const juce::String& row, int n)
        {
            return row.contains ("#") ? row.replace ("#", juce::String (n)) : row + juce::String (n);
        }

        // The sixteen plain values of a row.
        std::vector<float> row (const juce::String& rowName)
        {
            std::vector<float> values;
            for (int n = 1; n <= 16; ++n)
                values.push_back (value (stepId (rowName, n)));
            return values;
        }

        void setRow (const juce::String& rowName, const std::vector<float>& values)
        {
            for (int n = 1; n <= 16; ++n)
                set (stepId (rowName, n), values[(size_t) n - 1]);
        }

        Kwvarnolt2_freeAudioProcessor processor;
        GuiKitTest::TestEditor editor;
    };

    // Runs the messages posted so far (a button's click, a call-out box's dismissal): a
    // marker posted behind them runs after them. Answers whether the marker ran in time.
    inline bool runPostedMessages()
    {
        auto reached = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([reached] { *reached = true; });
        return runMessageLoopUntil ([reached] { return *reached; });
    }

    inline juce::MouseEvent mouseAt (juce::Component& c, juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier,
                                     juce::Point<float> downAt = {})
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &c, &c, now, downAt, now, 1, p != downAt);
    }

    // The sixteen step columns of a row laid out under equal columns: width w, one pixel
    // apart, starting at x0.
    inline juce::Array<juce::Rectangle<int>> columns (int x0, int w, int h)
    {
        juce::Array<juce::Rectangle<int>> result;
        for (int i = 0; i < 16; ++i)
            result.add ({ x0 + i * (w + 1), 0, w, h });
        return result;
    }

    // Rotates a row of sixteen values like the pattern shift.
    inline std::vector<float> rotated (std::vector<float> v, bool towardsHigher)
    {
        if (towardsHigher)
            std::rotate (v.rbegin(), v.rbegin() + 1, v.rend());
        else
            std::rotate (v.begin(), v.begin() + 1, v.end());
        return v;
    }

    // A step panel attached to the plug-in's parameters inside the editor, its random
    // source seeded.
    template <typename Panel>
    struct PanelRig
    {
        explicit PanelRig (int w = 1000, int h = 600)
        {
            plugin.editor.addAndMakeVisible (panel);
            panel.setBounds (0, 0, w, h);
            panel.attachParameters (plugin.state());
            panel.stepRandom.setSeed (1234);
        }

        ~PanelRig() { plugin.editor.removeChildComponent (&panel); }

        // The sixteen step values of each stem.
        std::map<juce::String, std::vector<float>> rows (std::initializer_list<const char*> stems)
        {
            std::map<juce::String, std::vector<float>> all;
            for (auto* stem : stems)
                all[stem] = plugin.row (stem);
            return all;
        }

        Plugin plugin;
        juce::Value stepDisplay { -1 };
        Panel panel { stepDisplay };
    };

    // A varied pattern: step n of every row gets its own value inside the row's range.
    inline void fillPattern (Plugin& plugin, std::initializer_list<const char*> stems)
    {
        int k = 0;
        for (auto* stem : stems)
        {
            for (int n = 1; n <= 16; ++n, ++k)
            {
                auto* p = plugin.state().getParameter (Plugin::stepId (stem, n));
                p->setValueNotifyingHost ((float) ((k * 37) % 101) / 100.0f);
            }
        }
    }

    // Rows for which stays (row) holds keep their values; every other row moved one step.
    template <typename Stays>
    void expectShifted (const std::map<juce::String, std::vector<float>>& before,
                        std::map<juce::String, std::vector<float>> after, bool towardsHigher, Stays stays)
    {
        for (const auto& [stem, values] : before)
            EXPECT_EQ (after[stem], stays (stem) ? values : rotated (values, towardsHigher)) << stem;
    }

    inline std::vector<bool> lockFlags (const SeqStepPanelBase& panel)
    {
        std::vector<bool> flags;
        for (int i = 0; i < 16; ++i)
            flags.push_back (panel.isStepLocked (i));
        return flags;
    }
}
