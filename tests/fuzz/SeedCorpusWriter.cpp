// Writes the fuzz targets' seed corpus from the plug-in's own documents: the
// default state and a state with every parameter moved, as chunk, as preset text
// and split into the texts and trees the other readers take, and the preset files
// and clipboard texts the editor's pages write.
//   kw_fuzz_seeds <corpus folder>
#include "FuzzSupport.h"

#include "engine/seq/SnapshotTreeIO.h"
#include "gui/kit/PresetFileWriter.h"
#include "gui/main/PresetArchive.h"
#include "gui/midifx/KwMidiFX_MainPanel.h"
#include "gui/midifx/VeloCurveTree.h"
#include "gui/midifx/MidiFxUnitType.h"
#include "gui/mod/KwMod2_MpePanel.h"
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/mod/StepLfoDocument.h"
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

// A preset file as the editor writes it.
void writePresetSeed (const juce::File& corpus, const juce::String& target, const juce::String& name, const juce::XmlElement& document)
{
    auto folder = corpus.getChildFile (target);
    folder.createDirectory();
    PresetFileWriter::writeXml (folder.getChildFile (name), document);
}

void writeArchiveSeed (const juce::File& corpus, const juce::String& name, const juce::XmlElement& document)
{
    juce::MemoryOutputStream archive;
    PresetArchive::writeToStream (archive, document, name, juce::Time (2024, 0, 1, 12, 0));
    writeSeed (corpus, "FuzzPresetArchive", name + ".zip", archive.getData(), archive.getDataSize());
}

// A document as UTF-16 text (little-endian, with its byte-order mark), which the
// preset readers take as well.
juce::MemoryBlock utf16TextOf (const juce::XmlElement& document)
{
    const auto documentText = document.toString();
    const auto utf16 = documentText.toUTF16();
    juce::MemoryOutputStream text;
    text.writeShort ((short) 0xfeff);
    text.write (utf16.getAddress(), utf16.sizeInBytes() - sizeof (juce::CharPointer_UTF16::CharType));
    return text.getMemoryBlock();
}

// The UTF-16 text stored in the archive without compression, so that mutations
// reach the text itself and not only the compressed stream.
void writeUtf16ArchiveSeed (const juce::File& corpus, const juce::String& name, const juce::XmlElement& document)
{
    juce::MemoryOutputStream archive;
    juce::ZipFile::Builder builder;
    builder.addEntry (new juce::MemoryInputStream (utf16TextOf (document), true), 0, name + PresetArchive::entryExtension,
                      juce::Time (2024, 0, 1, 12, 0));
    builder.writeToStream (archive, nullptr);
    writeSeed (corpus, "FuzzPresetArchive", name + ".zip", archive.getData(), archive.getDataSize());
}

// Every effect unit's preset and the rack's, from the effects area of an editor.
void writeEffectPresets (const juce::File& corpus, Kwvarnolt2_freeAudioProcessor& processor)
{
    KwMidiFX_MainPanel area (processor);
    for (int type = 0; type < MidiFxUnitType::count; ++type)
    {
        const auto& unitType = MidiFxUnitType::get (type);
        writePresetSeed (corpus, "FuzzMidiFxPreset", juce::String (unitType.treeType) + unitType.presetExtension,
                         *area.rackContent->getUnitPanel (type).createPresetTree ("moved"));
    }
    writePresetSeed (corpus, "FuzzMidiFxPreset", "rack.midifxrack", *area.createRackTree ("moved"));

    const auto utf16 = utf16TextOf (*area.rackContent->getUnitPanel (0).createPresetTree ("moved"));
    writeSeed (corpus, "FuzzMidiFxPreset", "utf16.midifxoct", utf16.getData(), utf16.getSize());
}

void writeStepLfoDocuments (const juce::File& corpus, Kwvarnolt2_freeAudioProcessor& processor)
{
    KwMod_StepLfoPanel page (processor.modStepLfoData[0]);
    page.attachParameters (processor.getValueTreeState(), 0);
    writePresetSeed (corpus, "FuzzStepLfoDocument", "moved.kwtndl3", *page.createDocument (StepLfoDocument::fileRoot, "moved"));
    writeSeed (corpus, "FuzzStepLfoDocument", "clipboard.txt", page.createClipboardText());
}

// An envelope of a few break and curve points, as preset file, clipboard text and the
// points tree the state keeps.
void writeEnvelopes (const juce::File& corpus, Kwvarnolt2_freeAudioProcessor& processor)
{
    KwMod2_MpePanel page (processor.modMpeData[0]);
    page.attachParameters (processor.getValueTreeState(), 0);
    page.setSize (600, 200);
    auto& editor = page.envelopePanel.pointsEditor;
    juce::Random random (5);
    editor.randomizePoints (random);

    writePresetSeed (corpus, "FuzzMpeEnvelope", "moved.kwmpe", *page.createPresetDocument ("moved", true));
    juce::String clipboard;
    editor.getPointsAsText (clipboard, "moved");
    writeSeed (corpus, "FuzzMpeEnvelope", "clipboard.txt", clipboard);

    page.storeEnvelopeState();
    writeSeed (corpus, "FuzzEnvelopePoints", "state.xml", page.envelopeTree.createXml()->toString());
    writeSeed (corpus, "FuzzEnvelopePoints", "clipboard.txt", clipboard);

    const std::vector<VeloCurveTree::Point> curve { { 0.0f, 0.9f, true }, { 0.3f, 0.6f, false }, { 0.55f, 0.5f, true }, { 1.0f, 0.05f, true } };
    writeSeed (corpus, "FuzzEnvelopePoints", "velocity.xml", VeloCurveTree::create ("velocurve", curve).createXml()->toString());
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

        // The archive reader's work is the archive and the text, not what the document
        // holds: its seeds carry the root with its attributes only.
        juce::XmlElement root (small.getTagName());
        for (int i = 0; i < small.getNumAttributes(); ++i)
            root.setAttribute (small.getAttributeName (i), small.getAttributeValue (i));
        writeArchiveSeed (corpus, "root", root);
        writeUtf16ArchiveSeed (corpus, "root-utf16", root);
    }

    writeEffectPresets (corpus, processor);
    writeStepLfoDocuments (corpus, processor);
    writeEnvelopes (corpus, processor);

    writeSeed (corpus, "FuzzScaleText", "default.txt", MidiFxScaleData::defaultScaleText);
    writeSeed (corpus, "FuzzScaleText", "minor.txt", "SCALE:0 -1 2 3 -1 5 -1 7 8 -1 10 -1");
    writeSeed (corpus, "FuzzRackOrder", "all.txt", "MIDIFX:20 10 40 30 50 60 70 80 90");

    processor.saveSettings();
    auto settingsFile = processor.appProperties.getUserSettings()->getFile();
    corpus.getChildFile ("FuzzSettingsFile").createDirectory();
    settingsFile.copyFileTo (corpus.getChildFile ("FuzzSettingsFile").getChildFile ("default.ini"));
    return 0;
}
