/*
 * Packs a state document into a one-entry ZIP and unpacks it again. write names the entry after
 * the archive's file name and passes writeToStream to PresetFileWriter. read hands back either a
 * document or a message for the user. It refuses a missing file, a file with no entries, an
 * oversized entry, unreadable text, or a root tag other than the one asked for.
 */
#include "gui/main/PresetArchive.h"

#include "gui/kit/PresetFileReader.h"
#include "gui/kit/PresetFileWriter.h"
#include "plugin/StateChunk.h"
#include "gui/kit/FileNameText.h"

namespace
{
// Level 1 on the ZIP builder's 0..9 scale, where 0 stores and higher levels deflate harder.
constexpr int deflateLevel = 1;

using FileNameText::quoted;
} // namespace

bool PresetArchive::writeToStream (juce::OutputStream& out, const juce::XmlElement& document,
                                   const juce::String& presetName, juce::Time time)
{
    juce::MemoryOutputStream text;
    document.writeTo (text);

    juce::ZipFile::Builder builder;
    // The input stream keeps its own copy of the block (true), so it does not rely on `text`
    // staying alive while the builder runs.
    builder.addEntry (new juce::MemoryInputStream (text.getMemoryBlock(), true), deflateLevel,
                      presetName + entryExtension, time);
    return builder.writeToStream (out, nullptr);
}

juce::Result PresetArchive::write (const juce::File& archive, const juce::XmlElement& document,
                                   bool createParentFolders)
{
    const auto name = archive.getFileNameWithoutExtension();
    const auto time = juce::Time::getCurrentTime();

    return PresetFileWriter::write (archive,
                                    [&] (juce::OutputStream& out) { return writeToStream (out, document, name, time); },
                                    createParentFolders);
}

PresetArchive::ReadResult PresetArchive::read (const juce::File& archive, const juce::String& rootTag)
{
    ReadResult result;

    if (! archive.existsAsFile())
    {
        result.problem = quoted (archive) + " does not exist.";
        return result;
    }

    juce::ZipFile zip (archive);
    std::unique_ptr<juce::InputStream> entry;
    // An archive with no entries leaves `entry` null, so it reaches the refusal below.
    if (zip.getNumEntries() > 0)
        entry.reset (zip.createStreamForEntry (0));

    if (entry == nullptr)
    {
        result.problem = quoted (archive) + " is no preset archive.";
        return result;
    }

    // The size in the archive's directory may lie: read at most one byte more
    // than allowed and refuse the entry when that byte arrives.
    juce::MemoryBlock bytes;
    // The directory check refuses early. Reading up to maximumEntrySize + 1 bytes catches an entry
    // whose real size is larger than its directory claims: with 8388608 allowed, 8388609 bytes
    // read means refusal. The message then says "8 MB".
    if (zip.getEntry (0)->uncompressedSize > maximumEntrySize
        || entry->readIntoMemoryBlock (bytes, (juce::pointer_sized_int) maximumEntrySize + 1) > (size_t) maximumEntrySize)
    {
        result.problem = quoted (archive) + " holds a preset larger than "
                         + juce::String (maximumEntrySize / (1024 * 1024)) + " MB.";
        return result;
    }

    bool readable = false;
    // textOf clears `readable` for bytes that are no well-formed text; then parsing is skipped and
    // the document stays null.
    const auto text = PresetFileReader::textOf (bytes, readable);
    auto document = readable ? StateChunk::parseText (text) : nullptr;

    if (document == nullptr)
    {
        result.problem = quoted (archive) + " holds no readable preset.";
        return result;
    }

    // A well-formed XML document with another root tag is refused here.
    if (! document->hasTagName (rootTag))
    {
        result.problem = quoted (archive) + " holds no preset of this plug-in.";
        return result;
    }

    result.document = std::move (document);
    return result;
}

bool PresetArchive::hasArchiveExtension (const juce::File& file)
{
    // The comparison includes the dot and is case-sensitive, so "a.ZIP" does not count.
    return file.getFileExtension() == archiveExtension;
}
