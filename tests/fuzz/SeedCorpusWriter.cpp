// Writes the fuzz targets' seed corpus from the plug-in's own documents: the
// default state and a state with every parameter moved, as chunk, as preset text
// and split into the texts and trees the other readers take.
//   kw_fuzz_seeds <corpus folder>
#include "FuzzSupport.h"

#include "engine/seq/SnapshotTreeIO.h"
#include "plugin/StateChunk.h"

namespace
{
void writeSeed (const juce::File& corpus, const juce::String& target, const juce::String& name, const void* data, size_t size)
{
    auto folder = corpus.getChildFile (target);
    folder.createDirectory();
    folder.getChildFile (name).replaceWithData (data, size);
}

void writeSeed (const juce::File& corpus, const juce::String& target, const juce::String& name, const juce::String& text)
{
    writeSeed (corpus, target, name, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

void writeState (const juce::File& corpus, Kwvarnolt2_freeAudioProcessor& processor, const juce::String& name)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    writeSeed (corpus, "FuzzStateChunk", name + ".chunk", chunk.getData(), chunk.getSize());

    const auto document = processor.createStateXml();
    writeSeed (corpus, "FuzzStateXml", name + ".xml", document->toString());

    for (auto* child : document->getChildIterator())
    {
        if (auto* first = child->getChildByName (SnapshotTreeIO::childType (1)))
        {
            writeSeed (corpus, "FuzzSnapshotTrees", name + "-" + child->getTagName() + ".xml", child->toString());

            // The tree with its first snapshot only: short enough for the target's input length.
            juce::XmlElement firstOnly (child->getTagName());
            firstOnly.addChildElement (new juce::XmlElement (*first));
            writeSeed (corpus, "FuzzSnapshotTrees", name + "-first-" + child->getTagName() + ".xml", firstOnly.toString());
        }
        if (child->hasTagName ("midifx"))
            writeSeed (corpus, "FuzzRackOrder", name + ".txt", child->getStringAttribute ("midifx_order"));
        if (child->hasTagName ("scale") && child->getStringAttribute ("scale_map").isNotEmpty())
            writeSeed (corpus, "FuzzScaleText", name + ".txt", child->getStringAttribute ("scale_map"));
    }

    writeSeed (corpus, "FuzzMpeTable", name + ".txt", processor.modMpeData[0].getTableAsString());
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
        return 1;

    const juce::File corpus (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    auto& env = FuzzSupport::environment();
    auto& processor = env.getProcessor();

    writeState (corpus, processor, "default");

    juce::Random random (12);
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
    env.playBlocks (8);
    writeState (corpus, processor, "moved");

    // A small document as well: mutations of it run many times faster than of a full
    // state, and it fits the input length of the targets that load whole documents.
    {
        const auto full = processor.createStateXml();
        juce::XmlElement small (full->getTagName());
        for (auto* name : { "seq_mode", "snapshot_snap", "pluginVersion", "presetName" })
            small.setAttribute (name, full->getStringAttribute (name));
        for (auto* child : full->getChildIterator())
        {
            auto* copy = small.createNewChildElement (child->getTagName());
            if (child->getNumAttributes() > 0)
                copy->setAttribute (child->getAttributeName (0), child->getAttributeValue (0));
            if (auto* first = child->getFirstChildElement())
                copy->addChildElement (new juce::XmlElement (*first));
        }
        writeSeed (corpus, "FuzzStateXml", "small.xml", small.toString());
        juce::MemoryBlock chunk;
        StateChunk::write (small, chunk);
        for (auto* target : { "FuzzStateChunk", "FuzzStateLoad" })
            writeSeed (corpus, target, "small.chunk", chunk.getData(), chunk.getSize());
    }

    writeSeed (corpus, "FuzzScaleText", "default.txt", MidiFxScaleData::defaultScaleText);
    writeSeed (corpus, "FuzzScaleText", "minor.txt", "SCALE:0 -1 2 3 -1 5 -1 7 8 -1 10 -1");
    writeSeed (corpus, "FuzzRackOrder", "all.txt", "MIDIFX:20 10 40 30 50 60 70 80 90");

    processor.saveSettings();
    auto settingsFile = processor.appProperties.getUserSettings()->getFile();
    corpus.getChildFile ("FuzzSettingsFile").createDirectory();
    settingsFile.copyFileTo (corpus.getChildFile ("FuzzSettingsFile").getChildFile ("default.ini"));
    return 0;
}
