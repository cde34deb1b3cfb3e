// The effects rack's order text, as a state document carries it ("midifx_order"),
// and, where the rack reads the order text itself, straight into the rack. The
// editor's reading of it names each effect once, and the text written from that
// reads the same again.
#include "FuzzSupport.h"

#include "engine/midifx/KwMidiFX_MainEngine.h"
#include "gui/midifx/MidiFxRackOrderText.h"

#include <type_traits>

namespace
{
template <typename Rack, typename = void>
struct ReadsOrderValue : std::false_type {};

template <typename Rack>
struct ReadsOrderValue<Rack, std::void_t<decltype (std::declval<Rack&>().valueChanged (std::declval<juce::Value&>()))>>
    : std::true_type {};

template <typename Rack>
void feedRack (const juce::String& text)
{
    if constexpr (ReadsOrderValue<Rack>::value)
    {
        Rack rack;
        juce::Value order (text);
        rack.valueChanged (order);
    }
    else
    {
        juce::ignoreUnused (text);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    auto& processor = env.getProcessor();
    const auto text = FuzzSupport::textOf (data, size);

    feedRack<KwMidiFX_MainEngine> (text);

    const auto entries = MidiFxRackOrderText::read (text);
    std::vector<bool> named (KwMidiFX_MainEngine::numEffects, false);
    for (const auto& entry : entries)
    {
        FuzzSupport::require (entry.typeIndex >= 0 && entry.typeIndex < KwMidiFX_MainEngine::numEffects);
        FuzzSupport::require (! named[(size_t) entry.typeIndex]);
        named[(size_t) entry.typeIndex] = true;
    }
    FuzzSupport::require (MidiFxRackOrderText::read (MidiFxRackOrderText::write (entries)) == entries);

    juce::XmlElement document (Kwvarnolt2_freeAudioProcessor::stateRootTag);
    document.createNewChildElement ("midifx")->setAttribute ("midifx_order", text);
    processor.readStateFromXml (&document);
    processor.rackOrder = text;
    env.playBlocks();
    return 0;
}
