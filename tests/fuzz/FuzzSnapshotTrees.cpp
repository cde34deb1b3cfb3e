// The snapshot trees of the state document. The input is one tree's XML, read as
// the processor reads a state's text; every snapshot model of the processor reads
// it as its own tree, as a state load hands it over, and the engines play what the
// models took.
#include "FuzzSupport.h"

#include "engine/seq/SnapshotTreeIO.h"
#include "plugin/StateChunk.h"

#include <functional>
#include <vector>

namespace
{
using TreeReader = std::function<void (const XmlView&)>;

// Every snapshot model of the processor. A model that joins later has a snapshot
// tree in the processor's state document, and the target refuses to start until
// it is listed here as well.
std::vector<TreeReader> snapshotModelsOf (Kwvarnolt2_freeAudioProcessor& p)
{
    std::vector<std::pair<juce::Identifier, TreeReader>> models;
    auto add = [&models] (auto& model) { models.emplace_back (model.snapshotTree.getType(), [&model] (const XmlView& tree) { model.readSnapshots (tree); }); };
    add (p.seqCtrlData);
    add (p.acidSeqData);
    add (p.darkSeqData);
    add (p.m5816SeqData);
    add (p.step16SeqData);
    add (p.hexaSeqData);
    add (p.euclidSeqData);

    juce::StringArray listed, inDocument;
    for (const auto& model : models)
        listed.add (model.first.toString());
    const auto document = p.createStateXml();
    for (auto* child : document->getChildIterator())
        if (child->getChildByName (SnapshotTreeIO::childType (1)) != nullptr)
            inDocument.add (child->getTagName());
    listed.sort (false);
    inDocument.sort (false);
    FuzzSupport::require (listed == inDocument);

    std::vector<TreeReader> readers;
    for (auto& model : models)
        readers.push_back (std::move (model.second));
    return readers;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 16 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    static const auto models = snapshotModelsOf (env.getProcessor());

    const auto tree = StateChunk::parseDocument (FuzzSupport::textOf (data, size).toStdString());
    if (tree == nullptr)
        return 0;

    for (const auto& readTree : models)
        readTree (tree->getRoot());

    env.playBlocks();
    return 0;
}
