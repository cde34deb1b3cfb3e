// A step-LFO pattern as the step-LFO page takes one: the input pasted as clipboard
// text or loaded as a preset file, read and applied to the page's controls and
// through them to the unit's parameters. Whatever was taken, the pattern the page
// writes afterwards is a step-LFO document, and taking that document again changes
// nothing.
#include "FuzzSupport.h"

#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/mod/StepLfoDocument.h"

namespace
{
// The page of the first unit, bound to the processor's parameters, kept for every
// input as an open editor keeps it.
struct StepLfoPage
{
    explicit StepLfoPage (Kwvarnolt2_freeAudioProcessor& processor) : page (processor.modStepLfoData[0])
    {
        page.attachParameters (processor.getValueTreeState(), 0);
        page.setSize (1000, 500);
        page.presets.reportFailure = [] (const juce::String&) {};
        page.presets.readClipboard = [this] { return clipboard; };
    }

    KwMod_StepLfoPanel page;
    juce::String clipboard;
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
    static auto& rig = *new StepLfoPage (env.getProcessor());   // never destroyed, like the environment
    auto& presets = rig.page.presets;

    // Half the inputs, picked by their bytes, come as clipboard text, the others as a
    // file: both reach the same parts, and one route per input keeps the rate up.
    if (FuzzSupport::isPickedForSlowCheck (data, size, 2))
    {
        presets.presetFiles = { FuzzSupport::inputFile (data, size, "pattern.kwtndl3") };
        presets.loadIndex (0);
    }
    else
    {
        rig.clipboard = FuzzSupport::textOf (data, size);
        presets.paste();
    }
    FuzzSupport::dispatchPendingMessages();

    const auto written = rig.page.createDocument (StepLfoDocument::clipboardRoot, "fuzz");
    FuzzSupport::require (StepLfoDocument::isDocument (juce::ValueTree::fromXml (*written)));
    FuzzSupport::require (rig.page.applyDocument (*written).wasOk());
    FuzzSupport::dispatchPendingMessages();
    FuzzSupport::require (rig.page.createDocument (StepLfoDocument::clipboardRoot, "fuzz")->isEquivalentTo (written.get(), false));

    env.playBlocks();
    return 0;
}
