#pragma once

// A processor with the effects rack built on it, as the editor builds it, plus
// small readers of what the rack shows and what the state holds.
#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include "GuiKitTestSupport.h"
#include "MenuLines.h"
#include "TemporaryFolder.h"

#include <memory>

namespace EffectsRackTest
{
using Processor = Kwvarnolt2_freeAudioProcessor;

inline float valueOf (Processor& p, const juce::String& id) { return p.getParameterValue (p.getParameterIndex (id)); }

// The rack as one line: a type index per unit, "m" after a minimised one.
inline juce::String describe (const KwMidiFX_RackContentPanel& rack)
{
    juce::StringArray shown;
    for (auto* unit : rack.units)
        shown.add (juce::String (unit->unitTypeIndex) + (unit->isMinimised() ? "m" : ""));
    return shown.joinIntoString (" ");
}

struct RackFixture
{
    RackFixture() { rack = std::make_unique<KwMidiFX_RackContentPanel> (processor); }

    void showOrder (const juce::String& text)
    {
        processor.midiFxTree.setProperty ("midifx_order", text, nullptr);
        rack->refreshFromState();
    }

    juce::String order() const { return processor.midiFxTree.getProperty ("midifx_order").toString(); }
    juce::String shown() const { return describe (*rack); }

    Processor processor;
    std::unique_ptr<KwMidiFX_RackContentPanel> rack;
};
} // namespace EffectsRackTest
