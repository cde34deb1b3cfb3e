// The snapshot trees of the state document. The input is one tree's XML; it is
// handed to every snapshot model the processor has (every child of its own state
// document that holds snapshots), so engines that join later are fuzzed as well.
#include "FuzzSupport.h"

#include "engine/seq/SnapshotTreeIO.h"
#include "plugin/StateChunk.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    auto& processor = env.getProcessor();

    static const juce::StringArray snapshotTreeTypes = [&processor]
    {
        juce::StringArray types;
        const auto state = processor.createStateXml();
        for (auto* child : state->getChildIterator())
            if (child->getChildByName (SnapshotTreeIO::childType (1)) != nullptr)
                types.add (child->getTagName());
        return types;
    }();

    const auto tree = StateChunk::parseText (FuzzSupport::textOf (data, size));
    if (tree == nullptr)
        return 0;

    juce::XmlElement document (Kwvarnolt2_freeAudioProcessor::stateRootTag);
    for (auto& type : snapshotTreeTypes)
    {
        auto* copy = new juce::XmlElement (*tree);
        copy->setTagName (type);
        document.addChildElement (copy);
    }

    processor.readStateFromXml (&document);
    env.playBlocks();
    return 0;
}
