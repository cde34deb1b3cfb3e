// An effect preset file as the effects area loads it: read through the rack's
// preset list (a rack preset) and, when its root names an effect unit, through that
// unit's preset list (a unit preset), each applied by the panels the editor shows.
// The rack then holds each unit once, as its order text reads, and what the units
// set reaches the engines.
#include "FuzzSupport.h"

#include "gui/midifx/KwMidiFX_MainPanel.h"
#include "gui/midifx/MidiFxRackOrderText.h"
#include "gui/midifx/MidiFxUnitType.h"

#include <set>

namespace
{
// The effects area of one editor, kept for every input as an open editor is.
struct EffectsArea
{
    explicit EffectsArea (Kwvarnolt2_freeAudioProcessor& processor) : panel (processor)
    {
        panel.setSize (1100, 200);
        auto ignore = [] (const juce::String&) {};
        panel.presets.reportFailure = ignore;
        for (auto& unit : panel.rackContent->unitPanels)
            unit->presets.reportFailure = ignore;

        // Notes the type of the document the rack loads, to hand the file to that unit.
        panel.presets.loadTree = [this, load = panel.presets.loadTree] (const juce::ValueTree& tree)
        {
            loadedType = tree.getType().toString();
            load (tree);
        };
    }

    void load (MidiFxPresetFiles& presets, const juce::File& file)
    {
        presets.files = { file };
        presets.loadIndex (0);
    }

    KwMidiFX_MainPanel panel;
    juce::String loadedType;
};
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 16 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    static auto& area = *new EffectsArea (env.getProcessor());   // never destroyed, like the environment
    auto& rack = *area.panel.rackContent;

    const auto file = FuzzSupport::inputFile (data, size, "preset.midifx");
    area.loadedType = {};
    area.load (area.panel.presets, file);

    const int unitType = MidiFxUnitType::indexOfTreeType (area.loadedType);
    if (unitType >= 0)
        area.load (rack.getUnitPanel (unitType).presets, file);

    FuzzSupport::dispatchPendingMessages();

    std::set<int> shown;
    for (auto* unit : rack.units)
        FuzzSupport::require (shown.insert (unit->unitTypeIndex).second);
    const auto order = rack.stateTree.getProperty (KwMidiFX_RackContentPanel::orderPropertyId).toString();
    FuzzSupport::require (MidiFxRackOrderText::read (order) == rack.currentEntries());

    for (auto entry : env.getProcessor().midiFxScaleData.getScaleTable())
        FuzzSupport::require (entry >= -1 && entry <= 12);

    env.playBlocks();
    return 0;
}
