// An MPE envelope as the MPE-envelope page takes one: the input pasted as clipboard
// text, then loaded as a preset file, each read into the page's point editor. The
// editor then holds 1 to 256 points inside the field, the table it hands the engine
// holds 1024 entries in 0..1, and the points tree the state keeps reads back as the
// points shown.
#include "FuzzSupport.h"

#include "gui/mod/KwMod2_MpePanel.h"

namespace
{
// The page of the first unit, bound to the processor's parameters, kept for every
// input as an open editor keeps it.
struct MpePage
{
    explicit MpePage (Kwvarnolt2_freeAudioProcessor& processor) : page (processor.modMpeData[0])
    {
        page.attachParameters (processor.getValueTreeState(), 0);
        page.setSize (600, 200);
        page.presets.reportFailure = [] (const juce::String&) {};
        page.presets.readClipboard = [this] { return clipboard; };
    }

    KwMod2_MpePanel page;
    juce::String clipboard;
};

bool isFactor (float value) { return value >= 0.0f && value <= 1.0f; }
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 16 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    static auto& rig = *new MpePage (env.getProcessor());   // never destroyed, like the environment
    auto& page = rig.page;
    auto& editor = page.envelopePanel.pointsEditor;

    rig.clipboard = FuzzSupport::textOf (data, size);
    page.presets.handleMenuResult (ModPagePresets::pasteItem);

    page.presets.presetFiles = { FuzzSupport::inputFile (data, size, "envelope.kwmpe") };
    page.presets.loadIndex (0);
    FuzzSupport::dispatchPendingMessages();

    const auto points = editor.getPoints();
    FuzzSupport::require (! points.empty() && points.size() <= (size_t) EnvelopePointsFormat::maximumPoints);
    for (const auto& point : points)
        FuzzSupport::require (isFactor (point.x) && isFactor (point.y));

    editor.computeEnvelopeTable();
    {
        auto& unit = page.unitData;
        const juce::ScopedLock sl (unit.lock);
        FuzzSupport::require (unit.savedTable.size() == ModMpeData::tableSize);
        for (auto value : unit.savedTable)
            FuzzSupport::require (isFactor (value));
    }

    page.storeEnvelopeState();
    const auto stored = page.envelopeTree.createXml();
    FuzzSupport::require (stored != nullptr && EnvelopePointsFormat::readPoints (*stored) == points);

    env.playBlocks();
    return 0;
}
