/*
 * Reads a preset file's bytes within a size limit, decodes them as text and parses that as XML.
 * readXml refuses a missing, unopenable, oversized or undecodable file with a message naming the
 * file, and textOf is the decoding step it relies on.
 */
#include "gui/kit/PresetFileReader.h"

#include "plugin/StateChunk.h"
#include "gui/kit/FileNameText.h"

namespace
{
using FileNameText::quoted;
} // namespace

juce::String PresetFileReader::textOf (const juce::MemoryBlock& bytes, bool& readable)
{
    const auto* data = static_cast<const unsigned char*> (bytes.getData());
    const auto size = (int) bytes.getSize();
    // A byte-order mark in either order means UTF-16; createStringFromData reads the mark itself
    // to pick the byte order.
    const bool utf16 = size >= 2 && ((data[0] == 0xff && data[1] == 0xfe) || (data[0] == 0xfe && data[1] == 0xff));

    if (utf16)
    {
        readable = true;
        return juce::String::createStringFromData (data, size);
    }

    // A UTF-8 mark is skipped so the check and decoding start at the text; all other bytes must
    // pass isValidUtf8, or the result is empty with readable false.
    const int bom = (size >= 3 && data[0] == 0xef && data[1] == 0xbb && data[2] == 0xbf) ? 3 : 0;
    readable = StateChunk::isValidUtf8 (reinterpret_cast<const char*> (data + bom), size - bom);
    return readable ? juce::String::fromUTF8 (reinterpret_cast<const char*> (data + bom), size - bom) : juce::String();
}

PresetFileReader::Result PresetFileReader::readXml (const juce::File& file, int maximumSize)
{
    Result result;

    if (! file.existsAsFile())
    {
        result.problem = quoted (file) + " does not exist.";
        return result;
    }

    // The size on disk can change under us: read at most one byte more than allowed.
    juce::MemoryBlock bytes;
    juce::FileInputStream in (file);
    if (in.failedToOpen())
    {
        result.problem = quoted (file) + " cannot be opened.";
        return result;
    }

    // The stated size refuses a large file before any read; the read's count catches one that grew
    // meanwhile: with maximumSize 1000, reading 1001 bytes means too large.
    if (file.getSize() > maximumSize
        || in.readIntoMemoryBlock (bytes, (juce::pointer_sized_int) maximumSize + 1) > (size_t) maximumSize)
    {
        result.problem = quoted (file) + " is larger than a preset can be.";
        return result;
    }

    bool readable = false;
    const auto text = textOf (bytes, readable);
    // Undecodable bytes are never parsed; a parse yielding nothing also leaves the document null,
    // which is what sets the problem below.
    result.document = readable ? StateChunk::parseText (text) : nullptr;

    if (result.document == nullptr)
        result.problem = quoted (file) + " holds no readable preset.";

    return result;
}
